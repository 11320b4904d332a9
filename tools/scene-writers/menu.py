import sys, json, re; sys.path.insert(0,__import__('os').path.dirname(__file__))
from lib import *
P="menu/"
pics=[]
games={1:[("🔎","Caută"),("🧑‍🔧","Meserii"),("🐄","Ferma"),("👂","Simțuri"),("🏠","Casa"),("🐿️","Umbre"),("🥕","Hrana"),("🚰","Țevi")],
       2:[("🔢","Șirul"),("👕","Haine"),("🥦","Legume"),("🍎","Fructe"),("☂️","Umbrela"),("🔍","Diferențe"),("🍐","Perechi"),("🧊","Frigider")]}
colors={1:"#5d9cc4",2:"#6fb58a"}
for c,lst in games.items():
    for g,(e,t) in enumerate(lst,1):
        pics.append({"id":P+"cap%dgame%d"%(c,g),"size":[200,200],"pixelsPerUnit":108,"layers":[
            {"shape":"rect","at":[6,10],"size":[190,188],"radius":40,"color":"#00000030"},
            {"shape":"rect","at":[3,3],"size":[190,188],"radius":40,"color":colors[c]},
            {"shape":"circle","center":[166,36],"radius":24,"color":"#ffffff"},
            {"text":str(g),"center":[166,36],"size":30,"color":colors[c]},
            {"emoji":e,"center":[98,84],"size":96},
            {"text":t,"center":[98,160],"size":30,"color":"#ffffff"}]})
def big(id,e,t,color):
    pics.append({"id":P+id,"size":[320,230],"pixelsPerUnit":108,"layers":[
        {"shape":"rect","at":[8,12],"size":[308,214],"radius":50,"color":"#00000030"},
        {"shape":"rect","at":[4,4],"size":[308,214],"radius":50,"color":color},
        {"emoji":e,"center":[158,90],"size":110},
        {"text":t,"center":[158,182],"size":40,"color":"#ffffff"}]})
big("intro","🎬","Povestea","#8a78c0")
big("cap1","📚","Capitolul 1","#d9825b")
big("songs","🎵","Cântece","#c77aa6")
big("magazine","📰","Revista","#4f9ea6")
big("contents","📑","Cuprins","#a0894f")
pics.append({"id":P+"settings","size":[170,170],"pixelsPerUnit":108,"layers":[
    {"shape":"circle","center":[85,85],"radius":82,"color":"#ffffff"},
    {"shape":"ring","center":[85,85],"radius":80,"width":7,"color":"#5b8fb0"},
    {"emoji":"⚙️","center":[85,85],"size":96}]})
pics.append(backdrop(P+"background","#eaf4fb","#d3ead9",extra=[
    {"shape":"circle","center":[70,60],"radius":110,"color":"#ffffff50"},
    {"shape":"circle","center":[900,500],"radius":150,"color":"#ffffff40"}]))
def text_pic(id,text,size,color="#2d4a5f",w=1200,h=None):
    h=h or int(size*1.6)
    pics.append({"id":P+id,"size":[w,h],"pixelsPerUnit":108,"layers":[{"text":text,"center":[w/2,h/2],"size":size,"color":color}]})
text_pic("title","Revista mea Nuv",84)
text_pic("row1","Jocurile din capitolul 1",44,w=900)
text_pic("row2","Jocurile din capitolul 2",44,w=900)
# song scene
pics.append(backdrop(P+"song_bg","#f6ecf3","#e3d0e0"))
pics.append(emoji_pic(P+"song1","🎶",420,108))
pics.append(emoji_pic(P+"song2","🐣",420,108))
pics.append({"id":P+"back","size":[170,170],"pixelsPerUnit":108,"layers":[
    {"shape":"circle","center":[85,85],"radius":82,"color":"#ffffff"},
    {"shape":"ring","center":[85,85],"radius":80,"width":7,"color":"#5b8fb0"},
    {"emoji":"⬅️","center":[85,85],"size":96}]})
# placeholder scene
pics.append(backdrop(P+"soon_bg","#eef1f4","#d8dee6",extra=[{"emoji":"🚧","center":[480,250],"size":200}]))

def ui_rect(amin,amax,pivot,pos,size): return {"type":"RectTransform","anchorMin":amin,"anchorMax":amax,"pivot":pivot,"anchoredPosition":pos,"sizeDelta":size}
def center_rect(pos,size): return ui_rect([0.5,0.5],[0.5,0.5],[0.5,0.5],pos,size)
def text(t,size,color=[0.18,0.24,0.31,1],align="Center"): return {"type":"Text","font":{"asset":"Fonts & Materials/LiberationSans SDF"},"text":t,"fontSize":size,"color":color,"alignment":align,"raycastTarget":False}
def canvas_comps(order,enabled=True):
    c={"type":"Canvas","renderMode":"ScreenSpaceOverlay","sortingOrder":order}
    if not enabled: c["enabled"]=False
    return [{"type":"RectTransform"},c,{"type":"CanvasScaler","uiScaleMode":"ScaleWithScreenSize","referenceResolution":[1920,1080],"matchWidthOrHeight":0.5},{"type":"GraphicRaycaster"}]
BTN_COLORS={"normalColor":[1,1,1,1],"highlightedColor":[0.88,0.92,0.96,1],"pressedColor":[0.7,0.74,0.8,1],"selectedColor":[1,1,1,1],"disabledColor":[1,1,1,0.35]}
cam=obj("Main Camera",[0,0,-10],[{"type":"Camera","orthographicSize":5},{"type":"NUVCam"}])
def sprite(pic,layer="Default",order=1): return sr("sprites/"+P+pic,layer,order)

# ---- the game button prefab ----
prefab={"name":"GameButton","components":[sr("sprites/"+P+"cap1game1","Default",1),{"type":"BoxCollider2D","size":[1.8,1.8]},
        {"type":"Mivo_CapButton","isIntroOffline":True},{"type":"PressFeedback"}]}
open('content/resources/prefabs/menu/GameButton.json','w').write(compact(prefab)+"\n")
buttons=[]
for c in (1,2):
    for g in range(1,9):
        n="cap%dgame%d"%(c,g)
        buttons.append(inst("prefabs/menu/GameButton",n,[-7.175+2.05*(g-1),1.75 if c==1 else -0.75,0],
            [{"component":"SpriteRenderer","field":"sprite","value":{"asset":"sprites/"+P+n}}]))
def big_button(name,x,pic,comps):
    return obj(name,[x,-3.35,0],[sprite(pic),{"type":"BoxCollider2D","size":[2.9,2.05]},*comps,{"type":"PressFeedback"}])
contents_lines=["Capitolul 1 · Natura și casa","   Lecția 1: Animalele · Jocul: Caută în imagine","   Lecția 2: Casa noastră · Jocul: Meseriile",
    "   Lecția 3: Fructele · Jocul: Ferma sau pădurea","Jocurile capitolului 1: caută, meserii, ferma, simțuri,","   casa, umbre, hrana animalelor, țevi",
    "Jocurile capitolului 2: șirul logic, haine, legume, fructe,","   umbrela, diferențe, perechi, frigider","Revista 1 · Cântece · Povestea"]
cuprins=obj("CuprinsCanvas",None,canvas_comps(90,False)+[{"type":"CuprinsCanvas","closeButton":ref("CuprinsCanvas/Panel/Close","Button")}],[
    obj("Backdrop",None,[ui_rect([0,0],[1,1],[0.5,0.5],[0,0],[0,0]),{"type":"Image","color":[0.1,0.14,0.2,0.55]}]),
    obj("Panel",None,[center_rect([0,0],[1400,860]),{"type":"Image","color":[0.97,0.96,0.93,1]}],[
        obj("Title",None,[center_rect([0,350],[1000,110]),text("Cuprins",64)]),
        obj("Close",None,[center_rect([610,340],[140,140]),{"type":"Image","color":[0.86,0.52,0.47,1]},{"type":"Button","colors":BTN_COLORS}],
            [obj("Label",None,[ui_rect([0,0],[1,1],[0.5,0.5],[0,0],[0,0]),text("×",72,[1,1,1,1])])]),
        obj("Text",None,[center_rect([0,-60],[1240,640]),text("\n".join(contents_lines),38,align="TopLeft")])])])
objects=[cam,
 obj("Background",[0,0,0],[sprite("background","Background",0)]),
 obj("Title",[0,4.25,0],[sprite("title")]),
 obj("Row1",[0,3.0,0],[sprite("row1")]),
 obj("Row2",[0,0.5,0],[sprite("row2")]),
 obj("Games",None,None,buttons),
 big_button("intro",-6.4,"intro",[{"type":"Mivo_CapButton","isIntroOffline":True}]),
 big_button("cap1",-3.2,"cap1",[{"type":"CapButton"}]),
 big_button("Songs",0,"songs",[{"type":"SongButton","sceneToLoad":"Songs","songIndex":1}]),
 big_button("Revista1",3.2,"magazine",[{"type":"SceneLoaderButton","sceneToLoad":"Revista1"}]),
 big_button("Cuprins",6.4,"contents",[]),
 obj("Settings",[7.9,4.05,0],[sprite("settings","Layer1"),{"type":"CircleCollider2D","radius":0.78},{"type":"PressFeedback"}]),
 cuprins,
 inst("prefabs/SettingsCanvas"),
 inst("prefabs/MessageBox"),
 obj("EventSystem",None,[{"type":"EventSystem"},{"type":"StandaloneInputModule"}]),
 obj("Menu",None,[{"type":"MainInterface","hasIntro":True,"cuprinsButton":ref("Cuprins"),"settingsButton":ref("Settings"),
    "settingsCanvas":ref("SettingsCanvas","SettingsCanvas"),"messageBox":ref("MessageBox","MessageBox"),
    "cuprinsCanvas":ref("CuprinsCanvas","CuprinsCanvas"),"introIsOffline":True}])]
write_scene("Interface",objects)

# ---- the song scene ----
def vbutton(name,x,pic,active=None):
    return inst("prefabs/video/Button",name,None,[{"component":"RectTransform","field":"anchoredPosition","value":[x,0]},
        {"component":"Image","field":"sprite","value":{"asset":"sprites/video/"+pic}}],active=active)
objects=[cam,
 obj("Background",[0,0,0],[sprite("song_bg","Background",0)]),
 obj("Picture",[0,1.0,0],[{"type":"ObjectSequence","children":[ref("Picture/Song1"),ref("Picture/Song2")]}],
     [obj("Song1",[0,0,0],[sprite("song1")]),obj("Song2",[0,0,0],[sprite("song2")],active=False)]),
 obj("Back",[-7.9,4.05,0],[sprite("back","Layer1"),{"type":"CircleCollider2D","radius":0.78},{"type":"Mivo_GameCloseButton"},{"type":"PressFeedback"}]),
 obj("Controls",None,canvas_comps(10),[
   obj("Frame",None,[ui_rect([0.5,0],[0.5,0],[0.5,0],[0,40],[1500,190]),{"type":"Image","sprite":{"asset":"sprites/video/panel"}}],[
     vbutton("Play",30,"play",False),vbutton("Pause",30,"pause"),vbutton("Stop",200,"stop"),
     inst("prefabs/video/Slider","Seek",None,[{"component":"RectTransform","field":"anchoredPosition","value":[390,0]},
        {"component":"RectTransform","field":"sizeDelta","value":[680,56]}]),
     inst("prefabs/video/Slider","Volume",None,[{"component":"RectTransform","field":"anchoredPosition","value":[1150,0]},
        {"component":"RectTransform","field":"sizeDelta","value":[300,56]}])])]),
 obj("EventSystem",None,[{"type":"EventSystem"},{"type":"StandaloneInputModule"}]),
 obj("Player",None,[{"type":"AudioPlayer","image":ref("Picture","ObjectSequence"),
   "playButton":ref("Controls/Frame/Play","Button"),"stopButton":ref("Controls/Frame/Stop","Button"),
   "pauseButton":ref("Controls/Frame/Pause","Button"),"seekBar":ref("Controls/Frame/Seek","Slider"),
   "volume":ref("Controls/Frame/Volume","Slider")}])]
write_scene("Songs",objects)

# ---- placeholders for games whose scenes have not landed ----
import os
for c in (1,2):
    for g in range(1,9):
        n="cap%dgame%d"%(c,g)
        path='content/scenes/%s.json'%n
        if os.path.exists(path) and '"Placeholder"' not in open(path).read(): continue
        text_pic("soon_"+n,"%s · în curând"%games[c][g-1][1],72)
        write_scene(n,[cam,obj("Background",[0,0,0],[sprite("soon_bg","Background",0)]),
            obj("Placeholder",[0,-2.6,0],[sprite("soon_"+n)]),
            inst("prefabs/games/CloseButton")])

t=open(MANIFEST).read()
t="".join(l for l in t.splitlines(True) if '{"id": "menu/' not in l)
t=re.sub(r',\n(\s*\])', r'\n\1', t)
open(MANIFEST,'w').write(t)
add_manifest(pics)
