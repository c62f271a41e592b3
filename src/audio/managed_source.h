#pragma once

#include <memory>

#include "engine/audio.h"

namespace audio {

// An audio source made by the audio manager. It carries a lifetime token so that a holder of a
// SourceRef can tell when the manager's sweep has discarded it.
class ManagedSource final : public engine::AudioSource {
  public:
    std::weak_ptr<const void> Lifetime() const { return alive_; }

  private:
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

// A non-owning reference to a managed source that turns empty once the source is gone, so
// keeping one across frames never leaves a dangling pointer.
class SourceRef {
  public:
    SourceRef() = default;
    SourceRef(ManagedSource* source) : source_(source) {  // NOLINT: implicit on purpose
        if (source) alive_ = source->Lifetime();
    }

    // The source, or nullptr when there is none or it has been discarded.
    ManagedSource* Get() const { return alive_.expired() ? nullptr : source_; }
    ManagedSource* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    ManagedSource* source_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace audio
