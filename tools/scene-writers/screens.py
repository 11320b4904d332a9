import sys, json; sys.path.insert(0,__import__('os').path.dirname(__file__))
from lib import *
M="menus/"
pics=[]
def label_button(id, w, h, color, text, emoji=None, tsize=56, round_=None):
    layers=[{"shape":"rect","at":[6,10],"size":[w-12,h-12],"radius":round_ or h//3,"color":"#00000030"},
            {"shape":"rect","at":[4,4],"size":[w-8,h-14],"radius":round_ or h//3,"color":color}]
    if emoji:
        layers.append({"emoji":emoji,"center":[h*0.62,h/2-4],"size":h*0.55})
        layers.append({"text":text,"center":[w/2+h*0.3,h/2-4],"size":tsize,"color":"#ffffff"})
    else:
        layers.append({"text":text,"center":[w/2,h/2-4],"size":tsize,"color":"#ffffff"})
    pics.append({"id":M+id,"size":[w,h],"pixelsPerUnit":108,"layers":layers})
def title_pic(id, text, w=1400, h=170, size=96, color="#2d4a5f"):
    pics.append({"id":M+id,"size":[w,h],"pixelsPerUnit":108,"layers":[{"text":text,"center":[w/2,h/2],"size":size,"color":color}]})
def round_icon(id, emoji, color="#ffffff", ring="#5b8fb0", d=170):
    pics.append({"id":M+id,"size":[d,d],"pixelsPerUnit":108,"layers":[
        {"shape":"circle","center":[d/2,d/2],"radius":d/2-3,"color":color},
        {"shape":"ring","center":[d/2,d/2],"radius":d/2-5,"width":7,"color":ring},
        {"emoji":emoji,"center":[d/2,d/2],"size":d*0.55}]})
pics.append(backdrop(M+"chapter_bg","#e6f2f7","#c9e2d6",extra=[
    {"shape":"circle","center":[120,470],"radius":160,"color":"#ffffff40"},
    {"shape":"circle","center":[860,80],"radius":120,"color":"#ffffff50"}]))
pics.append(backdrop(M+"difficulty_bg","#f4efe2","#e2d6bd"))
pics.append(backdrop(M+"outro_bg","#fdf3d8","#f2d9a0"))
# chapter elements: lessons are rounded squares, games are circles (their colliders follow)
lessons=[("📖","Lecția 1"),("🏡","Lecția 2"),("🍇","Lecția 3")]
games=[("🔎","Jocul 1"),("🧑‍🔧","Jocul 2"),("🐄","Jocul 3")]
for i,(e,t) in enumerate(lessons,1):
    pics.append({"id":M+"lesson%d"%i,"size":[260,260],"pixelsPerUnit":108,"layers":[
        {"shape":"rect","at":[8,12],"size":[248,244],"radius":48,"color":"#00000030"},
        {"shape":"rect","at":[4,4],"size":[248,244],"radius":48,"color":"#5d9cc4"},
        {"emoji":e,"center":[128,100],"size":120},
        {"text":t,"center":[128,205],"size":40,"color":"#ffffff"}]})
for i,(e,t) in enumerate(games,1):
    pics.append({"id":M+"game%d"%i,"size":[260,260],"pixelsPerUnit":108,"layers":[
        {"shape":"circle","center":[132,134],"radius":124,"color":"#00000030"},
        {"shape":"circle","center":[128,128],"radius":124,"color":"#6fb58a"},
        {"emoji":e,"center":[128,104],"size":110},
        {"text":t,"center":[128,200],"size":38,"color":"#ffffff"}]})
pics.append({"id":M+"marker_lesson","size":[330,330],"pixelsPerUnit":108,"layers":[
    {"shape":"rect","at":[0,0],"size":[330,330],"radius":70,"color":"#ffcf4d"},
    {"shape":"rect","at":[16,16],"size":[298,298],"radius":58,"color":"#fff3c4"}]})
pics.append({"id":M+"marker_game","size":[330,330],"pixelsPerUnit":108,"layers":[
    {"shape":"circle","center":[165,165],"radius":164,"color":"#ffcf4d"},
    {"shape":"circle","center":[165,165],"radius":148,"color":"#fff3c4"}]})
round_icon("back","⬅️")
label_button("play",480,190,"#4fa36b","Joacă","▶️",64)
title_pic("chapter_title","Capitolul 1 · Natura și casa")
title_pic("difficulty_title","Alege cât de greu să fie jocul")
title_pic("outro_title","Bravo! Ai terminat jocul!")
for id,e,t,c in [("medium","🙂","Mediu","#5d9cc4"),("hard","🦁","Greu","#d9825b")]:
    pics.append({"id":M+id,"size":[560,420],"pixelsPerUnit":108,"layers":[
        {"shape":"rect","at":[10,16],"size":[544,398],"radius":70,"color":"#00000030"},
        {"shape":"rect","at":[4,4],"size":[544,398],"radius":70,"color":c},
        {"emoji":e,"center":[278,170],"size":190},
        {"text":t,"center":[278,340],"size":72,"color":"#ffffff"}]})
pics.append(emoji_pic(M+"star_lit","⭐",280,108))
pics.append({"id":M+"star_empty","size":[280,280],"pixelsPerUnit":108,"layers":[
    {"shape":"circle","center":[140,140],"radius":110,"color":"#ffffff80"},
    {"shape":"ring","center":[140,140],"radius":108,"width":10,"color":"#c8b27a"}]})
label_button("continue",520,190,"#4fa36b","Înainte","➡️",64)
label_button("restart",520,190,"#d9825b","Din nou","🔄",64)

def sprite_button(name,pos,sprite,layer,collider,extra=()):
    return obj(name,pos,[sr("sprites/"+M+sprite,layer,1),collider,{"type":"PressFeedback"}]+list(extra))
def box(w,h): return {"type":"BoxCollider2D","size":[w,h]}
cam=obj("Main Camera",[0,0,-10],[{"type":"Camera","orthographicSize":5}])
# ---- Interface_Capitol ----
xs=[-6.3,-3.8,-1.3,1.3,3.8,6.3]; ys=[0.9,-0.9]*3
names=["part1","game1","part2","game2","part3","game3"]
els=[]
for i,n in enumerate(names):
    pic=("lesson%d" if n.startswith("part") else "game%d")%(i//2+1)
    els.append(obj(n,[xs[i],ys[i],0],[sr("sprites/"+M+pic,"Default",2),{"type":"Element","tryToResolve":True},{"type":"PressFeedback"}]))
objects=[cam,
 obj("Background",[0,0,0],[sr("sprites/"+M+"chapter_bg","Background",0)]),
 obj("Title",[0.6,4.05,0],[sr("sprites/"+M+"chapter_title","Default",1)]),
 obj("Indicator",[xs[0],ys[0],0],[{"type":"InterfaceIndicator","indicators":[ref("Indicator/Lesson"),ref("Indicator/Game")]}],
     [obj("Lesson",[0,0,0],[sr("sprites/"+M+"marker_lesson","Default",0)]),
      obj("Game",[0,0,0],[sr("sprites/"+M+"marker_game","Default",0)],active=False)]),
 obj("Capitol1",None,None,els,active=False),
 sprite_button("Back",[-8.0,4.05,0],"back","Layer1",{"type":"CircleCollider2D","radius":0.8}),
 sprite_button("Play",[0,-3.7,0],"play","Layer1",box(4.4,1.7)),
 obj("Chapter",None,[{"type":"CapitolInterface","backButton":ref("Back"),"indicator":ref("Indicator","InterfaceIndicator"),
   "playButton":ref("Play"),"capitols":[ref("Capitol1")],"skipNoneVisual":True}])]
write_scene("Interface_Capitol",objects)
# ---- DifficultySelector ----
objects=[cam,
 obj("Background",[0,0,0],[sr("sprites/"+M+"difficulty_bg","Background",0)]),
 obj("Title",[0,3.6,0],[sr("sprites/"+M+"difficulty_title","Default",1)]),
 sprite_button("Medie",[-3.4,-0.4,0],"medium","Default",box(5.0,3.7)),
 sprite_button("Mare",[3.4,-0.4,0],"hard","Default",box(5.0,3.7)),
 obj("Selector",None,[{"type":"DificultySelector","medieButton":ref("Medie"),"mareButton":ref("Mare")}])]
write_scene("DifficultySelector",objects)
# ---- Outro ----
stars=[obj("Star%d"%i,[x,0.6+(0.35 if i==1 else 0),0],None,
          [obj("Empty",[0,0,0],[sr("sprites/"+M+"star_empty","Default",1)]),
           obj("Lit",[0,0,0],[sr("sprites/"+M+"star_lit","Default",2)],active=False)]) for i,x in enumerate([-3,0,3])]
objects=[cam,
 obj("Background",[0,0,0],[sr("sprites/"+M+"outro_bg","Background",0)]),
 obj("Title",[0,3.7,0],[sr("sprites/"+M+"outro_title","Default",1)]),
 obj("Stars",None,[{"type":"OutroStars","litStars":[ref("Stars/Star%d/Lit"%i) for i in range(3)],
                    "emptyStars":[ref("Stars/Star%d/Empty"%i) for i in range(3)]}],stars),
 sprite_button("Restart",[-3.3,-3.0,0],"restart","Default",box(4.8,1.7)),
 sprite_button("Continue",[3.3,-3.0,0],"continue","Default",box(4.8,1.7)),
 obj("Control",None,[{"type":"GameControl","continueButton":ref("Continue"),"restartButton":ref("Restart")}])]
write_scene("Outro",objects)
# manifest: replace earlier entries of ours
import re
t=open(MANIFEST).read()
t="".join(l for l in t.splitlines(True) if '{"id": "menus/' not in l)
t=re.sub(r',\n(\s*\])', r'\n\1', t)
open(MANIFEST,'w').write(t)
add_manifest(pics)
