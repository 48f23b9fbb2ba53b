import json, os
import os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')
os.makedirs(OUT, exist_ok=True)
def fr(grp, pose, n): return ['%s/%s_%d.svg' % (grp, pose, i) for i in range(n)]
def clip(frames, fps, loop): return {'frames': frames, 'fps': fps, 'loop': loop}
def save(name, params, clips, rules):
    with open(os.path.join(OUT, name + '.json'), 'w') as fh:
        json.dump({'parameters': params, 'clips': clips, 'rules': rules}, fh, indent=2)
        fh.write('\n')

P = ['Walking', 'Jumping', 'IsGalinha', 'IsGato', 'IsUrso', 'GalinhaWalking', 'GatoWalking', 'UrsoWalking',
     'GalinhaJumping', 'GatoJumping', 'UrsoJumping', 'GalinhaShoot', 'GatoDash', 'UrsoPunch', 'UrsoVoadora',
     'Damaged', 'DamagedJump', 'Dead', 'Win']
clips = {}
rules = []
forms = [('galinha', 'chicken', 'IsGalinha', 'Galinha'), ('gato', 'cat', 'IsGato', 'Gato'), ('urso', 'bear', 'IsUrso', 'Urso')]
def base(prefix, grp):
    clips[prefix + 'stand'] = clip(fr(grp, 'stand', 2), 3, True)
    clips[prefix + 'run'] = clip(fr(grp, 'run', 4), 10, True)
    clips[prefix + 'jump'] = clip(fr(grp, 'jump', 2), 4, False)
    clips[prefix + 'hurt'] = clip(fr(grp, 'hurt', 1), 1, False)
    clips[prefix + 'dead'] = clip(fr(grp, 'dead', 1), 1, False)
    clips[prefix + 'win'] = clip(fr(grp, 'win', 2), 4, True)
base('', 'girl')
for p, grp, flag, nm in forms:
    base(p + '_', grp)
clips['galinha_shoot'] = clip(fr('chicken', 'shoot', 2), 8, False)
clips['gato_dash'] = clip(fr('cat', 'dash', 2), 12, True)
clips['urso_punch'] = clip(fr('bear', 'punch', 2), 8, False)
clips['urso_voadora'] = clip(fr('bear', 'flypunch', 1), 1, False)
for p, grp, flag, nm in forms:
    rules.append({'if': {'Dead': True, flag: True}, 'clip': p + '_dead'})
rules.append({'if': {'Dead': True}, 'clip': 'dead'})
for p, grp, flag, nm in forms:
    rules.append({'if': {'DamagedJump': True, flag: True}, 'clip': p + '_hurt'})
rules.append({'if': {'DamagedJump': True}, 'clip': 'hurt'})
for p, grp, flag, nm in forms:
    rules.append({'if': {'Win': True, flag: True}, 'clip': p + '_win'})
rules.append({'if': {'Win': True}, 'clip': 'win'})
for p, grp, flag, nm in forms:
    rules.append({'if': {'Damaged': True, flag: True}, 'clip': p + '_hurt'})
rules.append({'if': {'Damaged': True}, 'clip': 'hurt'})
rules += [
    {'if': {'IsGalinha': True, 'GalinhaShoot': True}, 'clip': 'galinha_shoot'},
    {'if': {'IsGalinha': True, 'GalinhaJumping': True}, 'clip': 'galinha_jump'},
    {'if': {'IsGalinha': True, 'GalinhaWalking': True}, 'clip': 'galinha_run'},
    {'if': {'IsGalinha': True}, 'clip': 'galinha_stand'},
    {'if': {'IsGato': True, 'GatoDash': True}, 'clip': 'gato_dash'},
    {'if': {'IsGato': True, 'GatoJumping': True}, 'clip': 'gato_jump'},
    {'if': {'IsGato': True, 'GatoWalking': True}, 'clip': 'gato_run'},
    {'if': {'IsGato': True}, 'clip': 'gato_stand'},
    {'if': {'IsUrso': True, 'UrsoVoadora': True}, 'clip': 'urso_voadora'},
    {'if': {'IsUrso': True, 'UrsoPunch': True}, 'clip': 'urso_punch'},
    {'if': {'IsUrso': True, 'UrsoJumping': True}, 'clip': 'urso_jump'},
    {'if': {'IsUrso': True, 'UrsoWalking': True}, 'clip': 'urso_run'},
    {'if': {'IsUrso': True}, 'clip': 'urso_stand'},
    {'if': {'Jumping': True}, 'clip': 'jump'},
    {'if': {'Walking': True}, 'clip': 'run'},
    {'clip': 'stand'},
]
# every form clip except the hurt/dead variants reachable; drop unused dead variants to keep it tidy
save('Player', P, clips, rules)

save('Ovo', ['ovoCollision'], {'fly': clip(['effects/egg_fly_0.svg'], 1, True), 'break': clip(fr('effects', 'egg_break', 3), 10, False)},
     [{'if': {'ovoCollision': True}, 'clip': 'break'}, {'clip': 'fly'}])
for nm, grp, n in (('Rato', 'rat', 4), ('Abelha', 'bee', 2), ('Cobra', 'snake', 2)):
    save(nm, ['morreu'], {'walk': clip(fr(grp, 'walk', n), 6, True), 'dead': clip(fr(grp, 'dead', 1), 1, False)},
         [{'if': {'morreu': True}, 'clip': 'dead'}, {'clip': 'walk'}])
def pickup(name, param, stem, fps_idle=3):
    save(name, [param], {'idle': clip(['items/%s_idle_0.svg' % stem, 'items/%s_idle_1.svg' % stem], fps_idle, True),
                         'taken': clip(['items/%s_taken_%d.svg' % (stem, i) for i in range(3)], 8, False)},
         [{'if': {param: True}, 'clip': 'taken'}, {'clip': 'idle'}])
pickup('Bala', 'balaTaked', 'candy')
pickup('Health', 'healthTaked', 'heart')
pickup('Boneca', 'BonecaTaked', 'doll')
pickup('Puzzle', 'PuzzleTaked', 'puzzle')
pickup('Galinha', 'GalinhaTaked', 'chicken_token')
pickup('Gato', 'GatoTaked', 'cat_token')
pickup('Urso', 'UrsoTaked', 'bear_token')
save('Explosion', [], {'puff': clip(fr('effects', 'puff', 4), 12, False)}, [{'clip': 'puff'}])
save('Pancada', [], {'hit': clip(fr('effects', 'punch', 2), 10, True)}, [{'clip': 'hit'}])
save('Dash', [], {'streak': clip(fr('effects', 'dash', 2), 12, True)}, [{'clip': 'streak'}])
save('LifeGain', [], {'rise': clip(fr('effects', 'lifegain', 2), 3, False)}, [{'clip': 'rise'}])
save('Checkpoint', ['Raised'], {'down': clip(['world/checkpoint_down.svg'], 1, True), 'raised': clip(['world/checkpoint_up.svg'], 1, True)}, [{'if': {'Raised': True}, 'clip': 'raised'}, {'clip': 'down'}])
