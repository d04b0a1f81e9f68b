"""What the patients say: no words, only moods. kit/speech.py explains the notation."""

from kit.catalogue import EFFECT, VOICE, family, numbered, sound
from kit.speech import Speaker, say
from kit.synth import at, mix, room

GIRL = Speaker(pitch=349, mouth=1.06, softness=0.9, breath=0.035)
BOY = Speaker(pitch=262, mouth=0.95, softness=0.7, breath=0.03)

# Bright and rising.
GIRL_HELLO = (
    "hai:420:2,7,9",
    "yu:200:7,8 hu:360:4,4,6",
    "e:130:0,2 yo:380:5,7,9",
    "ha:150:4 ya:330:7,5,9",
    "la:130:0 la:130:4 li:320:7,9",
    "u:160:2,5 wi:400:5,10",
    "hi:150:5,6 -:50 hi:140:7 ya:280:7,11",
    "mi:170:3,4 a:130:2 lo:340:5,8",
)
BOY_HELLO = (
    "hei:380:1,6,8",
    "yo:170:2,4 ho:340:7,6,9",
    "a:140:0,1 hoi:420:5,7,9",
    "he:150:5 ya:300:3,8",
    "ba:120:0 da:120:2 bu:330:5,9",
    "wo:230:0,5 la:320:4,9",
    "yu:130:4 -:60 yu:130:4 hei:330:7,10",
)

# A greeting with a toothache.
GIRL_SORE_HELLO = (
    "hai:330:2,4 -:90 au~:480:5,3,-2",
    "u:180:3,5 wa~:520:4,0,-2",
    "M:240:0,3 -:50 oi~:460:5,1,-1",
    "ai:220:5,3 yai:230:4,2 yai~:400:2,-2",
    "he:200:1,2 lu~:540:3,0,-3",
    "o:160:4,5 -:60 ou~:560:2,3,-3",
    "au:300:3,6,2 wi~:420:1,-1",
)
BOY_SORE_HELLO = (
    "hei:300:2,3 -:100 ou~:480:5,2,-2",
    "au~:640:3,7,2,-2",
    "M:280:1,3,0 -:70 @~:420:2,-2",
    "oi:230:5,3 yoi~:460:3,-2",
    "yo:220:1,2 -:70 a:150:6,5 wu~:380:3,-2",
    "u:170:5,6 -:60 u:150:3,4 -:60 ua~:380:2,-3",
    "ha:240:3,1 wo~:520:4,1,-3",
    "@:150:0 -:50 ai~:560:6,4,-1",
)

# Cheers.
GIRL_WIN = (
    "yei:680:4,11,12,9",
    "wu:220:4,9 hu:520:12,12,7",
    "yi:160:7,9 bi:520:12,13,9",
    "ya:190:4,7 hu:480:11,12,9 -:50 hi:110:10 hi:120:9",
    "wi:760:0,7,12,14,11",
    "la:130:4 la:130:7 la:130:9 la:480:12,12,11",
    "yei:260:5,9 -:50 yei:440:7,12,10",
    "da:150:7 -:40 da:620:12,12,12,10",
)
BOY_WIN = (
    "yea:640:4,11,10,7",
    "wo:200:3,7 hou:540:12,11,7",
    "ya:210:5,8 hu:560:12,14,9",
    "o:170:4,6 ye:520:7,12,9",
    "wau:700:0,9,12,5",
    "ba:120:4 ba:120:4 da:130:7 da:460:12,12,10",
    "hei:200:7,9 -:60 hei:200:9,11 -:60 hei:340:11,14,12",
    "yu:170:5,9 bi:420:12,12 -:40 ha:130:9 ha:150:7",
)

# Giggles.
GIRL_SMILE = (
    "hi:120:10,9 hi:115:9,8 hi:120:8,6 hi:170:7,4",
    "he:130:5,7 he:120:9,8 he:200:7,4",
    "M:110:5,7 -:40 hM:120:8,7 hi:110:11,10 hi:110:10,8 hi:170:9,6",
    "ha:125:9,8 ha:120:8,6 ha:125:7,5 ha:130:5,3 -:70 hi:170:8,12",
    "i:200:7,12 hi:110:12,10 hi:150:10,7",
    "hu:120:4,5 hu:115:6,7 he:115:8,9 hi:200:11,9",
)
BOY_SMILE = (
    "he:135:8,7 he:130:7,5 he:190:5,2",
    "ha:140:10,9 ha:130:9,7 ha:135:7,5 ha:190:5,2",
    "hM:140:3,5 hM:130:6,4 -:50 he:130:9,8 he:180:7,4",
    "ho:150:4,5 ho:140:7,6 ho:220:4,1",
    "a:180:5,11 ha:120:11,9 ha:120:9,7 ha:125:8,6 ha:170:6,4",
    "hi:120:7,9 hi:120:10,11 ha:220:12,6",
)

# Let down, and falling.
GIRL_LOSE = (
    "ao:760:5,4,0,-3",
    "o:190:5,6 -:50 ou:520:2,0,-3",
    "M~:720:3,5,1,-2",
    "u:200:4,3 hu:190:3,1 hu~:420:1,-3",
    "wa:260:4,3 wa:260:2,1 wa~:500:0,-3",
    "oi:620:2,7,1,-2",
    "ha:820:6,2,-1,-4",
    "nyu~:700:7,5,2,-1",
    "e:170:2,3 -:60 eu:560:4,-1,-4",
)
BOY_LOSE = (
    "ao:720:5,3,0,-3",
    "@:160:5,6 -:70 ou:500:1,0,-3",
    "hM~:680:4,3,-2",
    "bu:240:4,3 hu~:520:3,0,-3",
    "wa:300:5,3 wao~:560:2,-3",
    "o:220:2,5 ma:560:4,0,-3",
    "hu@:840:7,2,-1,-4",
)

# Passing the time in the waiting room: humming, wondering, yawning.
GIRL_WAITING = (
    "M:220:0 hM:220:4 hM:220:7 hM:380:4",
    "la:170:7 la:170:4 la:170:5 la:170:2 la:340:0",
    "hao:950:2,9,7,0,-3 mM:240:-2,-3",
    "M:460:0,-1,6",
    "du:170:4 di:170:7 du:170:4 da:320:9,7",
    "uo:620:0,7,8,3",
    "a:170:2,3 ha:420:9,7,4",
)
BOY_WAITING = (
    "du:180:0 du:180:4 bi:180:7 du:340:5,4",
    "hM:300:2,0 -:70 hM:420:0,2,7",
    "hau:1000:1,8,6,-1,-3 mM:220:-2",
    "bom:240:0 bom:240:7 ba:150:4 bom:340:0",
)

# Waiting with a toothache.
GIRL_SORE = (
    "M:240:4,5 -:60 M~:520:5,2,0",
    "au~:620:5,9,4,0",
    "ui:230:7,5 -:70 ui:230:6,4 -:70 u~:360:3,0",
)
BOY_SORE = {
    "s_d_rnd_01": "ou~:720:2,6,3,-1",
    "s_d_rnd_03": "M:200:3,4 -:60 M:180:2,3 -:60 M~:400:1,-2",
    "s_d_rnd_04": "ai:240:7,5 yai:220:5,3 yai~:380:3,-1",
    "s_d_rnd_05": "a:140:8,7 -:70 aua~:560:6,7,1,0",
}


@family(
    VOICE,
    numbered("g_hello", GIRL_HELLO)
    | numbered("g_doc_hello", GIRL_SORE_HELLO)
    | numbered("g_win", GIRL_WIN)
    | numbered("g_smile", GIRL_SMILE)
    | numbered("g_lose", GIRL_LOSE)
    | numbered("g_n_rnd", GIRL_WAITING)
    | numbered("g_d_rnd", GIRL_SORE)
    | {"g_no_wrong": "@:160:4,5 -:80 @:260:0,-2"},
)
def girl(line):
    return room(say(GIRL, line), 0.25, 0.08)


@family(
    VOICE,
    numbered("s_hello", BOY_HELLO)
    | numbered("s_doc_hello", BOY_SORE_HELLO)
    | numbered("s_win", BOY_WIN)
    | numbered("s_smile", BOY_SMILE)
    | numbered("s_lose", BOY_LOSE)
    | numbered("s_n_rnd", BOY_WAITING)
    | BOY_SORE
    | {"s_no_wrong": "n@:190:5,5 -:80 @:250:1,-2"},
)
def boy(line):
    return room(say(BOY, line), 0.25, 0.08)


@sound(EFFECT)
def kids_scream():
    """A handful of children cheer."""
    cheers = (
        say(GIRL, "yei:1100:3,10,11,7"),
        at(0.05, say(BOY, "yea:1150:4,11,9,5")),
        at(0.12, say(GIRL, "wu:300:5,9 hu:700:13,12,8")),
        at(0.18, say(BOY, "wau:900:2,8,7,2")),
        at(0.3, say(GIRL, "wi:900:6,14,10")),
    )
    return room(mix(*cheers), 0.6, 0.3)
