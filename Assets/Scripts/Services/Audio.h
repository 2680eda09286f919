#pragma once

#include "Engine/Core/Enum.h"

/// Names every piece of music and every sound effect. Tools/make_sounds.py makes the clips, and the audio
/// configuration gives each id its clip, volume and replay lock. An id is music only by being passed to `PlayMusic`.
enum class Audio : int {
    NotSet = 0,  ///< No sound.

    // The markers' names stand in saved configuration, so they keep their underscores.
    ___MUSIC___ = 100,  ///< Group marker; has no clip. NOLINT(bugprone-reserved-identifier)
    MenuMusic = 101,    ///< Music: a sunny marimba tune over a strummed guitar.

    ___SOUND_EFFECT___ = 200,       ///< Group marker; has no clip. NOLINT(bugprone-reserved-identifier)
    Click = 201,                    ///< A short wooden button click.
    LevelComplete = 202,            ///< The win: a rising fanfare that ends in sparkles.
    ChonVatThe = 203,               ///< Picking a thing up: a round, rising blip.
    GioVut = 204,                   ///< A quick whoosh.
    BongBongVo = 205,               ///< A bubble or balloon bursting: a sharp pop.
    GhepManh = 206,                 ///< A piece snapping into place.
    CongToCatToc = 207,             ///< Hair clippers humming.
    CatLong = 208,                  ///< Fur being cut: two soft snips.
    MeoKeu = 209,                   ///< A cat's plain meow.
    LatLaBai = 210,                 ///< A card flipping over.
    ChonDung = 211,                 ///< A right choice: two bright chimes.
    Pew = 212,                      ///< A toy laser shot.
    MuoiKeu = 213,                  ///< A mosquito's whine.
    SotSoat = 214,                  ///< Leaves or paper rustling.
    ChonVatThe2 = 215,              ///< Picking a thing up: two quick marimba notes.
    BongThuyTinh = 216,             ///< A glass ball clinking.
    BanSung = 217,                  ///< A pop-gun shot.
    No = 218,                       ///< A soft cartoon explosion.
    GaGay = 219,                    ///< A rooster crowing.
    LoaiBoVatThe = 220,             ///< A thing removed: a falling blip and a puff.
    KeoVatThe = 221,                ///< A thing sliding over a table.
    ChonDung2 = 222,                ///< A right choice: three rising marimba notes.
    SuaRoi = 223,                   ///< A squirt of milk landing in a pail.
    BoKeu = 224,                    ///< A cow's moo.
    Ting = 225,                     ///< One clear bell.
    Gas = 226,                      ///< Air puffing into a balloon.
    Beep = 227,                     ///< One electronic beep.
    HeoKeu = 228,                   ///< A pig oinking twice.
    GaConKeu = 229,                 ///< A chick cheeping twice.
    ChoKeu = 230,                   ///< A small dog barking twice.
    DangAn = 231,                   ///< Three crunchy bites.
    TickTack = 232,                 ///< A clock ticking for three seconds.
    TimeOver = 233,                 ///< Time is up: four sinking notes.
    TouchItemEffect = 234,          ///< A small twinkle.
    ScratchClawAttackSfx = 235,     ///< Three quick claw swipes.
    BottleSpray = 236,              ///< One squeeze of a trigger spray.
    TapSpray = 237,                 ///< A tap running.
    Carpet = 238,                   ///< A rug being beaten: a dusty thud.
    CarpetCleaning = 239,           ///< A stiff brush on a rug.
    PluckCheckpointComplete = 240,  ///< A checkpoint: a rising harp strum.
    ObjectBathroomSpray = 241,      ///< Foam cleaner fizzing out.
    ToiletFlush = 242,              ///< A flush that swirls and gurgles away.
    ScrubFloorScratching = 243,     ///< Hard scratching or scraping.
    Unclog = 244,                   ///< A plunge and a big splash.
    ScrubToilet = 245,              ///< Wet, sudsy scrubbing.
    HoldBuilding = 246,             ///< One hammer tap on wood.
    BuildingMusic = 247,            ///< Music: a jaunty, swinging flute tune.
    BgMusic1 = 248,                 ///< Music: a calm piano tune.
    BgMusic2 = 249,                 ///< Music: a light, plucked stroll.
    Pickup1 = 250,                  ///< Lifting a tool: a light pluck.
    Pickup2 = 251,                  ///< Lifting a tool: a higher, springy blip.
    ShowerSpray = 252,              ///< A shower or rain pattering.
    CottonPad = 253,                ///< A soft cotton wipe.
    MoistureSpray = 254,            ///< A fine, soft mist.
    Pop = 255,                      ///< A round cork-like pop.
    MaskSpray = 256,                ///< Two small puffs of mist.
    StepCompleted = 257,            ///< A step done: a rising chime.
    WrongStep = 258,                ///< A mistake: a low, gentle "uh-oh".
    BgNoel = 259,                   ///< Music: a wintry music box with sleigh bells.
    Pickup = 260,                   ///< Collecting: a coin's two-note ring.
    CuteCatMeow = 261,              ///< A sweet, questioning meow.
    KittenMeow1 = 262,              ///< A kitten's short mew.
    KittenMeow2 = 263,              ///< A kitten's rising mew.
    KittenMeow3 = 264,              ///< A kitten's long, falling mew.
    KittenMeow4 = 265,              ///< A kitten mewing twice.
    KittenMeow5 = 266,              ///< A kitten's trill.
    ClipperBuzzing = 267,           ///< Pet clippers buzzing, higher.
    AngryCatMeow = 268,             ///< A cross yowl and a hiss.
    Squeeze = 269,                  ///< A squelch from a tube.
    BrushingTeeth = 270,            ///< Quick toothbrush strokes.
    Peeling = 271,                  ///< Skin or tape peeling away.
    Rubbing = 272,                  ///< A cloth squeaking on glass.
    Rattling = 273,                 ///< Small things shaken in a jar.
    ScissorSnip = 274,              ///< One scissor snip.
    MusicCatGrooming = 275,         ///< Music: a cosy flute waltz.
    SuctionPop = 276,               ///< A suction cup stretching and letting go.
    HutBui = 277,                   ///< A vacuum cleaner.
    Smearing = 278,                 ///< Cream being spread.
    RazorShaving = 279,             ///< A razor rasping through stubble.
    HairDryer = 280,                ///< A hair dryer.
    BrushingHair = 281,             ///< One long stroke of a hairbrush.
    Spray = 282,                    ///< An aerosol's steady hiss.
    Spray2 = 283,                   ///< A lower, sputtering spray.
    Beat = 284,                     ///< A padded thump.
    HitFire = 285,                  ///< A flame flaring and crackling.
    MolelingHit = 286,              ///< A mallet bonk with a wobble.
    PhuiLongMeo = 287,              ///< Fur being dusted off: two light sweeps.
    UiDo = 288,                     ///< An iron gliding and letting off steam.
    MusicGhostBride = 289,          ///< Music: a playfully spooky music-box waltz in a minor key.
    GhostBrideEndLaugh = 290,       ///< A friendly ghost's echoing giggle.
    CatMong = 291,                  ///< A nail clipper's crisp clip.
    SonMong = 292,                  ///< A small wet brush stroke.
    DuaMong = 293,                  ///< A nail file, to and fro.
    DoNuocSoi = 294,                ///< Water pouring into a cup.
    GoNapMi = 295,                  ///< A foil lid being torn off.
    BaoSoi = 296,                   ///< Water has boiled: three beeps.
    BamNutNuocSoi = 297,            ///< A kettle's chunky switch.
    DunNuoc = 298,                  ///< A pot bubbling on the boil.
    CamDien = 299,                  ///< A plug going in, and a short hum.
    ButtonOn = 300,                 ///< A switch flicked on.
    HotPotSpoiled = 301,            ///< Food burning: a sizzle and a sinking whistle.
    HotPotBTNClicked = 302,         ///< A cooker's button: a click and a pip.
    BallBounces = 303,              ///< A rubber ball bouncing, low.
    BallBounces2 = 304,             ///< A rubber ball bouncing, middle.
    BallBounces3 = 305,             ///< A rubber ball bouncing, high.
    PingPongBallHit = 306,          ///< A hollow ping-pong "tock".
    CatSound1 = 307,                ///< A cat's cheerful "mrrp".
    CatSound2 = 308,                ///< A cat's quick, bright meow.
};

template <>
inline constexpr int Engine::EnumLimit<Audio> = 320;
