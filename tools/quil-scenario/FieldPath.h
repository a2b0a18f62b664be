// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a visitor stands in the scenario, as a path such as
// "parts[2].insects[0].examine.text".

#include <cstddef>
#include <string>
#include <string_view>

namespace quil {

class FieldPath {
public:
    // Steps back out when it goes out of scope.
    class Step {
    public:
        Step(FieldPath& path, std::size_t length) : path_(path), length_(length) {}
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { path_.text_.resize(length_); }

    private:
        FieldPath& path_;
        std::size_t length_;
    };

    [[nodiscard]] Step Enter(std::string_view key)
    {
        std::size_t length = text_.size();
        if (!text_.empty())
            text_ += '.';
        text_ += key;
        return Step(*this, length);
    }

    [[nodiscard]] Step EnterIndex(std::size_t index)
    {
        std::size_t length = text_.size();
        text_ += '[';
        text_ += std::to_string(index);
        text_ += ']';
        return Step(*this, length);
    }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace quil
