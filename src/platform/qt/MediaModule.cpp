// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The video library's entry point.

#include "platform/qt/MediaCommands.h"
#include "platform/qt/QtModules.h"

namespace quil {
namespace {

// Hands each command straight to its MediaCommands member, which is built on the host given at
// construction.
class MediaModule : public QtMediaModule {
public:
    explicit MediaModule(QtModuleHost& host) : commands_(host) {}
    int Send(const std::string& command, TWindow* notify) override { return commands_.Send(command, notify); }

private:
    MediaCommands commands_;
};

}  // namespace
}  // namespace quil

extern "C" __attribute__((visibility("default"))) quil::QtMediaModule* quil_media_module(int interface,
                                                                                        quil::QtModuleHost* host)
{
    // A mismatched interface number or a missing host yields null before any object is made, so
    // the caller must test the result. Otherwise the caller receives a new module through a raw
    // pointer.
    if (interface != quil::kQtModuleInterface || !host)
        return nullptr;
    return new quil::MediaModule(*host);
}
