import json
MANIFEST='tools/make-content/manifest.json'
def add_manifest(pictures=(), voices=()):
    s=open(MANIFEST).read()
    if pictures:
        anchor='  ],\n  "voices"'
        idx=s.index(anchor)
        s=s[:idx].rstrip()+',\n'+',\n'.join('    '+json.dumps(x,ensure_ascii=False) for x in pictures)+'\n'+s[idx:]
    if voices:
        anchor='  ],\n  "effects"'
        idx=s.index(anchor)
        s=s[:idx].rstrip()+',\n'+',\n'.join('    '+json.dumps(x,ensure_ascii=False) for x in voices)+'\n'+s[idx:]
    open(MANIFEST,'w').write(s)
    json.load(open(MANIFEST))
def sr(sprite=None, layer="Default", order=0, color=None):
    c={"type":"SpriteRenderer","sortingLayerName":layer,"sortingOrder":order}
    if sprite: c["sprite"]={"asset":sprite}
    if color: c["color"]=color
    return c
def obj(name, pos=None, comps=None, children=None, active=None, scale=None, rot=None):
    o={"name":name}
    if active is not None: o["active"]=active
    t={}
    if pos is not None: t["position"]=pos
    if rot is not None: t["rotation"]=rot
    if scale is not None: t["scale"]=scale
    if t: o["transform"]=t
    if comps: o["components"]=comps
    if children: o["children"]=children
    return o
def ref(path, comp=None):
    r={"ref":path}
    if comp: r["component"]=comp
    return r
def inst(prefab, name=None, pos=None, overrides=None, active=None, children=None):
    o={"prefab":prefab}
    if name: o["name"]=name
    if active is not None: o["active"]=active
    if pos is not None: o["transform"]={"position":pos}
    if overrides: o["overrides"]=overrides
    if children: o["children"]=children
    return o
def emoji_pic(id, emoji, size=256, ppu=100):
    return {"id":id,"size":[size,size],"pixelsPerUnit":ppu,"layers":[{"emoji":emoji,"center":[size/2,size/2],"size":size*0.92}]}
def backdrop(id, top, bottom, w=960, h=540, ppu=54, extra=()):
    return {"id":id,"size":[w,h],"pixelsPerUnit":ppu,"layers":[{"shape":"gradient","top":top,"bottom":bottom}]+list(extra)}
def camera():
    return obj("Main Camera",[0,0,-10],[{"type":"Camera"},{"type":"NUVCam"}])
def common(listen=False):
    out=[inst("prefabs/games/Lives"), inst("prefabs/games/CloseButton")]
    if listen: out.append(inst("prefabs/games/ListenButton"))
    return out
def write_scene(name, objects):
    open('content/scenes/%s.json'%name,'w').write(json.dumps({"objects":objects},indent=1,ensure_ascii=False)+"\n")
def compact(v, indent=0, width=100):
    one=json.dumps(v,ensure_ascii=False)
    if len(one)+indent<=width or not isinstance(v,(dict,list)) or not v:
        return one
    pad=' '*(indent+2)
    if isinstance(v,dict):
        items=[pad+json.dumps(k,ensure_ascii=False)+': '+compact(x,indent+2,width) for k,x in v.items()]
        return '{\n'+',\n'.join(items)+'\n'+' '*indent+'}'
    items=[pad+compact(x,indent+2,width) for x in v]
    return '[\n'+',\n'.join(items)+'\n'+' '*indent+']'
def write_scene(name, objects):
    open('content/scenes/%s.json'%name,'w').write(compact({"objects":objects})+"\n")
