#include "driver/header.hpp"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace kormand::driver {

const char* const kHeaderTemplate =
    "ISO-10303-21;\n"
    "HEADER;\n"
    "FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
    "FILE_NAME('$filename','$timestamp',(''),(''),'IfcOpenShell','IfcOpenShell','');\n"
    "FILE_SCHEMA(('$ifcschema'));\n"
    "ENDSEC;\n"
    "DATA;\n"
    "#1=IFCPERSON($,$,'$owner',$,$,$,$,$);\n"
    "#2=IFCORGANIZATION($,'$company',$,$,$);\n"
    "#3=IFCPERSONANDORGANIZATION(#1,#2,$);\n"
    "#4=IFCAPPLICATION(#2,'$version','Dravolin','7a3c90be_5f14_4d29_b86');\n"
    "#5=IFCOWNERHISTORY(#3,#4,$,.ADDED.,$now,#3,#4,$now);\n"
    "#6=IFCDIRECTION((1.,0.,0.));\n"
    "#7=IFCDIRECTION((0.,0.,1.));\n"
    "#8=IFCCARTESIANPOINT((0.,0.,0.));\n"
    "#9=IFCAXIS2PLACEMENT3D(#8,#7,#6);\n"
    "#10=IFCDIRECTION((0.,1.,0.));\n"
    "#12=IFCDIMENSIONALEXPONENTS(0,0,0,0,0,0,0);\n"
    "#13=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
    "#14=IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);\n"
    "#15=IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.);\n"
    "#16=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n"
    "#17=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.017453292519943295),#16);\n"
    "#18=IFCCONVERSIONBASEDUNIT(#12,.PLANEANGLEUNIT.,'DEGREE',#17);\n"
    "#19=IFCUNITASSIGNMENT((#13,#14,#15,#18));\n"
    "#20=IFCGEOMETRICREPRESENTATIONCONTEXT('3D','Model',3,1.E-05,#9,$);\n"
    "#21=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Plan',3,1.E-05,#9,$);\n"
    "ENDSEC;\n"
    "END-ISO-10303-21;\n";

namespace {

// Builds the result in a new string, so replacement text is never scanned again. For example,
// "a$xb$x" with "$x" → "1" gives "a1b1".
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    std::size_t pos = 0, hit;
    while ((hit = text.find(from, pos)) != std::string::npos) {
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    text.swap(out);
}

// Decodes one UTF-8 sequence at `i`; invalid bytes become U+FFFD.
std::uint32_t next_code_point(const std::string& s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte sets the count of continuation bytes. For example, 0xC3 0xA9 gives (0x03 << 6)
    // | 0x29 = 0xE9.
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    std::uint32_t cp = extra == 3 ? (b0 & 0x07) : extra == 2 ? (b0 & 0x0F) : extra == 1 ? (b0 & 0x1F) : b0;
    // A stray continuation byte is consumed alone.
    if (b0 >= 0x80 && extra == 0) {
        ++i;
        return 0xFFFD;
    }
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
        // On a short or broken sequence, i stays at the offending byte, so the next call decodes
        // it again.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return cp;
}

}  // namespace

std::string step_string(const std::string& utf8) {
    std::string out;
    std::string run;   // pending \X2\ hex digits
    bool wide = false;  // the pending run needs \X4\ (a character beyond the BMP)
    auto flush = [&] {
        if (run.empty()) return;
        out += wide ? "\\X4\\" : "\\X2\\";
        out += run;
        out += "\\X0\\";
        run.clear();
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = next_code_point(utf8, i);
        // Quotes are doubled and backslashes doubled, so neither ends the STEP string early.
        if (cp >= 0x20 && cp <= 0x7E) {
            flush();
            if (cp == '\'') out += "''";
            else if (cp == '\\') out += "\\\\";
            else out += static_cast<char>(cp);
            continue;
        }
        const bool needWide = cp > 0xFFFF;
        // Neighbouring non-ASCII characters share one run until the digit width changes. For
        // example, "éè" gives \X2\00E900E8\X0\.
        if (!run.empty() && needWide != wide) flush();
        wide = needWide;
        char hex[16];
        std::snprintf(hex, sizeof hex, needWide ? "%08X" : "%04X", cp);
        run += hex;
    }
    // Closes a run still open at the end of the text.
    flush();
    return out;
}

std::string fill_header(const HeaderValues& v) {
    std::string text = kHeaderTemplate;
    replace_all(text, "$ifcschema", v.schema);
    replace_all(text, "$owner", "");
    replace_all(text, "$company", "");
    // $now fills both time slots of the owner history entry, as a plain integer.
    replace_all(text, "$now", std::to_string(v.now));
    replace_all(text, "$timestamp", v.timestamp);
    replace_all(text, "$version", step_string(v.version));
    replace_all(text, "$filename", step_string(v.fileName));
    return text;
}

long long unix_now() { return static_cast<long long>(std::time(nullptr)); }

std::string utc_timestamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    // Gives a form like 2000-01-31T23:59:59 in UTC with no zone suffix; the result is 19
    // characters.
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

}  // namespace kormand::driver
