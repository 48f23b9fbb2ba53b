#pragma once
// Reads the advertising settings file: a JSON object whose keys are those of AdSettings
// ("interstitialUnit", "secondInterstitialUnit", "defaultUnit", "testMode", "testDevice",
// "logLevel"). A missing file or a key left out keeps the defaults; an unknown key, a value of the wrong kind or
// a file that does not parse is an error naming the file and the key, and `out` is then
// left as it was.
#include <string>

#include "engine/services/ads.h"

namespace eng {

bool readAdSettings(const std::string& path, AdSettings& out, std::string& error);

}  // namespace eng
