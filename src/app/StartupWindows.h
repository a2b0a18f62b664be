// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows of the start-up: a full-screen cyan backdrop behind the sign-in,
// and the start-up picture centred above it. Each closes itself on its timer.

#include <optional>
#include <string>

#include "graphics/GWindow.h"

namespace quil {

inline constexpr int kStartupPictureTimer = 1;
inline constexpr int kBackdropTimer = 2;
inline constexpr int kStartupPictureMilliseconds = 4000;
inline constexpr int kBackdropMilliseconds = 1000;

class BackdropWindow : public TGWindow {
public:
    BackdropWindow();

protected:
    void EvTimer(int timerId) override;
};

// A bitmap at its natural size in a captionless topmost popup, centred on
// the screen.
class StartupPictureWindow : public TGWindow {
public:
    StartupPictureWindow(TWindow* parent, const std::string& fileName);
    bool Loaded() const { return bitmap_.has_value(); }

protected:
    void SetupWindow() override;
    void EvTimer(int timerId) override;

private:
    std::optional<TBitmap> bitmap_;
};

// The start-up picture for this screen: the large one only for screens wider
// than 700 and taller than 500 pixels.
std::string StartupPictureFor(const TScreenMetrics& metrics);

}  // namespace quil
