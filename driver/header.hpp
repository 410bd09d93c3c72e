// The fixed header of every written IFC file and how its placeholders are filled.
#pragma once

#include <string>

namespace kormand::driver {

// The header template: header section and the shared entities #1 to #21
// (person, organisation, application, owner history, world placement, units,
// the "Model" and "Plan" contexts). The header's author and organisation are
// each one empty string, and the owner history, which marks everything as
// added, is last modified when it is created.
extern const char* const kHeaderTemplate;

struct HeaderValues {
    std::string schema;     // "IFC4" or "IFC2X3"
    std::string fileName;   // the output's file name, folder removed
    std::string timestamp;  // UTC, "%Y-%m-%dT%H:%M:%S"
    long long now = 0;      // whole seconds since the epoch
    std::string version;    // the application's version
};

// The template with its placeholders filled. The file name is written as an
// ISO 10303-21 string (apostrophes and backslashes doubled, characters outside
// printable ASCII as \X2\ or \X4\ escapes) and is filled last, so placeholder
// texts inside a file name stay as they are.
std::string fill_header(const HeaderValues& values);

// A text as the contents of an ISO 10303-21 string literal.
std::string step_string(const std::string& utf8);

// The current time: seconds since the epoch and the UTC time stamp.
long long unix_now();
std::string utc_timestamp();

}  // namespace kormand::driver
