#pragma once

#include <array>
#include <optional>
#include <span>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Runtime.h"

namespace Velmora {

/// Keeps track of what plays. By itself it makes no sound; a backend derives from it and follows its voices. The
/// clocks are kept here, so that the game sees the same playback with a device, without one, or after losing it.
class AudioSystem : public System {
public:
    static constexpr std::size_t VoiceCount = 32;
    /// Any lower and a short sound turns into a rumble that small speakers lose; at 0 it would never end.
    static constexpr float LowestPitch = 0.6F;
    static constexpr float HighestPitch = 3;

    /// One clip that is being played. Without a clip the voice is free.
    struct Voice {
        AudioClipPtr clip;
        Ref<AudioSource> source; ///< Empty for a sound that is played at a point.
        bool isOneShot = false;
        float volumeScale = 1;
        std::optional<Vector3> place;
        float time = 0; ///< Seconds into the clip.

        /// 0..1, whatever was asked for.
        float Gain() const;
        float Pitch() const;
        bool Loops() const { return !isOneShot && source && source->loop; }
        std::optional<Vector3> Place() const;
    };

    /// Takes over the source's main voice unless this is a one-shot. With every voice busy the sound is dropped.
    void Start(Voice voice);
    void StopAllOf(const AudioSource& source);
    const Voice* MainVoiceOf(const AudioSource& source) const;
    /// Starts making the clips' samples, in that order, so that they are there when first played. It does not wait.
    virtual void Preload(std::span<const AudioClipPtr> /*clips*/) {}

    void EndFrame() override;

    bool isPaused = false;
    Ref<SceneObject> listener;

protected:
    bool IsHeld(const Voice& voice) const { return isPaused && !voice.clip->ignoresPause; }

    virtual void OnVoiceStarted(std::size_t /*slot*/, const Voice&) {}
    /// Once a frame for every busy voice, the frame of its start included.
    virtual void OnVoiceUpdated(std::size_t /*slot*/, const Voice&) {}
    /// Not for a voice that reached its end: a device runs a little behind, and is left to finish.
    virtual void OnVoiceStopped(std::size_t /*slot*/) {}

private:
    Voice* NextFreeVoice();
    std::size_t SlotOf(const Voice& voice) const { return &voice - voices.data(); }
    void Stop(Voice& voice);

    std::array<Voice, VoiceCount> voices;
    std::size_t lastSlot = 0;
};

} // namespace Velmora
