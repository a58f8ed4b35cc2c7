/*
 * Redirects the log into a list for the lifetime of an object.
 */
#pragma once
// Collects the log lines written while it lives.
#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

class LogLines {
  public:
    LogLines() {
        lines().clear();
        platform::Log::setSink([](std::string_view text, bool) { lines().emplace_back(text); });
    }
    ~LogLines() { platform::Log::setSink(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    static std::vector<std::string>& lines() {
        // The sink captures nothing, so the list is static and shared; a new collector empties it.
        static std::vector<std::string> collected;
        return collected;
    }
};
