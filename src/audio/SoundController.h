#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Plays the game's music and sound effects: one music channel, two effect channels, the switches of
// the save record, and the repeating boss alarm.
class SoundController : public engine::SceneSingleton<SoundController, ComponentCore> {
public:
    // ---- scene-editor data
    std::vector<engine::AudioClip> AudioClips;
    engine::Handle<engine::AudioSource> Sound;   // first effect channel
    engine::Handle<engine::AudioSource> Sound2;  // overflow effect channel
    engine::Handle<engine::AudioSource> BGM;     // music
    engine::RoutineHandle CPlayWarning;

    static constexpr double kWarningInterval = 11.0;  // seconds of real time between alarms

    void Start() override;

    // The first clip named exactly `name`, or nullptr.
    const engine::AudioClip* GetAudioClipByName(const std::string& name) const;
    // Once on Sound, or on Sound2 while Sound is still playing.
    void PlaySound(const std::string& name);
    void PlayButtonSound() { PlaySound("button"); }
    void StopSound();
    void MuteSound(bool mute);
    // Puts the clip on the music channel and plays it from the start; an unknown name leaves it silent.
    void PlayBGM(const std::string& name, bool loop);
    void StopBGM();
    void MuteBGM(bool mute);
    // Applies the saved switches and starts the music.
    void Init();
    void PlayWarning();
    void StopWarning();

private:
    engine::Routine IPlayWarning();
    const engine::AudioClip* FindOrLog(const std::string& name);

    bool initDone_ = false;
    std::set<std::string> missingLogged_;
};
