/*
 * Looks clips up by name and plays them on the scene's audio sources, each of which may be absent.
 * Init turns the saved switches into mutes and starts the music, which Start keeps muted until
 * then. The alarm repeats because its coroutine starts its own successor and stores the handle
 * that StopWarning ends.
 */
#include "audio/SoundController.h"

#include "data/DataFactory.h"
#include "engine/Log.h"

void SoundController::Start() {
    // Nothing plays until Init applies the saved switches; an Init that came first has done so.
    if (!initDone_)
        if (auto* bgm = BGM.Get()) bgm->SetMute(true);
}

const engine::AudioClip* SoundController::GetAudioClipByName(const std::string& name) const {
    for (auto& c : AudioClips)
        if (c.name == name) return &c;
    return nullptr;
}

const engine::AudioClip* SoundController::FindOrLog(const std::string& name) {
    const engine::AudioClip* clip = GetAudioClipByName(name);
    // insert reports true only the first time a name goes in, so a missing clip is logged once
    // however often it is asked for.
    if (!clip && missingLogged_.insert(name).second) engine::Log::Warning("[Sound] No audio clip named \"" + name + "\"");
    return clip;
}

void SoundController::PlaySound(const std::string& name) {
    const engine::AudioClip* clip = FindOrLog(name);
    if (!clip) return;
    auto* first = Sound.Get();
    auto* second = Sound2.Get();
    // With both channels busy the clip goes to Sound2; with no Sound2 it goes to Sound even while
    // that is playing.
    if (first && (!first->IsPlaying() || !second)) first->PlayOneShot(clip);
    else if (second) second->PlayOneShot(clip);
}

void SoundController::StopSound() {
    if (auto* s = Sound.Get()) s->Stop();
    if (auto* s = Sound2.Get()) s->Stop();
}

void SoundController::MuteSound(bool mute) {
    if (auto* s = Sound.Get()) s->SetMute(mute);
    if (auto* s = Sound2.Get()) s->SetMute(mute);
}

void SoundController::PlayBGM(const std::string& name, bool loop) {
    auto* bgm = BGM.Get();
    if (!bgm) return;
    bgm->SetClip(FindOrLog(name));
    bgm->SetLoop(loop);
    bgm->Play();
}

void SoundController::StopBGM() {
    if (auto* bgm = BGM.Get()) bgm->Stop();
}

void SoundController::MuteBGM(bool mute) {
    if (auto* bgm = BGM.Get()) bgm->SetMute(mute);
}

void SoundController::Init() {
    initDone_ = true;
    bool sfxOn = true, bgmOn = true;  // without a save record, sound stays on
    if (auto* data = df()) {
        sfxOn = data->GD.SFXOn;
        bgmOn = data->GD.BGMOn;
    }
    MuteSound(!sfxOn);
    MuteBGM(!bgmOn);  // also lifts the start-up mute
    // The music is started even when switched off, after the mute is set: lifting the mute later
    // is enough to hear it.
    PlayBGM("BGM1", true);
}

void SoundController::PlayWarning() {
    // Restart rather than start beside: a second alarm would lose its handle and never stop.
    RestartCoroutine(CPlayWarning, IPlayWarning());
}

void SoundController::StopWarning() { StopOneCoroutine(CPlayWarning); }

engine::Routine SoundController::IPlayWarning() {
    PlaySound("Arlam");
    co_await engine::WaitRealSeconds(kWarningInterval);
    // The new handle replaces the finished run's, so a stop or restart reaches the run that is
    // waiting.
    CPlayWarning = StartCoroutine(IPlayWarning());
}
