#pragma once

#include <functional>

#include "Engine/UI/RectTransform.h"

/// Tells whoever asks when its rectangle changes size.
class RectTransformExtension final : public Engine::Component, public Engine::IRectChangeHandler {
public:
    std::function<void()> OnRectTransformChange;

    void OnRectChanged() override {
        if (OnRectTransformChange) {
            OnRectTransformChange();
        }
    }
};
