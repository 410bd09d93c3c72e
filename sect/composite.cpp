// Built-up sections: their component profiles are made once, and placed
// copies of them (derived profiles whose operators carry the offsets) are
// gathered in one composite profile. The components themselves are not listed.
#include "sect/entities.hpp"
#include "sect/sect.hpp"

namespace kormand::sect {

namespace {

struct Copy {
    const py::object* component;
    Placing placing;
};

py::object composite(const IfcFile& f, const std::string& name, std::initializer_list<Copy> copies) {
    py::list profiles;
    for (const Copy& c : copies) profiles.append(derivedProfile(f, py::none(), *c.component, c.placing));
    return f.create("IfcCompositeProfileDef", kArea, name, profiles);
}

}  // namespace

// A box of two flange plates (B by D) and two webs (T by H - 2D, U in from the
// flange edges), with a cover plate (B - 2U by F) on the outer face of each flange.
py::object Comp1_Section(const IfcFile& f, double B, double H, double U, double T, double D, double F) {
    const py::object flange = Rect_Section(f, B, D);
    const py::object web = Rect_Section(f, T, H - 2 * D);
    const py::object cover = Rect_Section(f, B - 2 * U, F);
    return composite(f, profileName("Comp1_", {B, H, U, T, D, F}),
                     {
                         {&flange, {0.0, H / 2 - D / 2}},            // top flange
                         {&flange, {0.0, -H / 2 + D / 2}},           // bottom flange
                         {&web, {B / 2 - U - T / 2, 0.0}},           // right web
                         {&web, {-B / 2 + U + T / 2, 0.0}},          // left web
                         {&cover, {0.0, H / 2 + F / 2}},             // top cover plate
                         {&cover, {0.0, -H / 2 - F / 2}},            // bottom cover plate
                     });
}

// The same box with each web continued F beyond the outer face of both flanges.
py::object Comp2_Section(const IfcFile& f, double B, double H, double U, double T, double D, double F) {
    const py::object flange = Rect_Section(f, B, D);
    const py::object web = Rect_Section(f, T, H - 2 * D);
    const py::object extension = Rect_Section(f, T, F);
    return composite(f, profileName("Comp2_", {B, H, U, T, D, F}),
                     {
                         {&flange, {0.0, H / 2 - D / 2}},                        // top flange
                         {&flange, {0.0, -H / 2 + D / 2}},                       // bottom flange
                         {&web, {B / 2 - U - T / 2, 0.0}},                       // right web
                         {&web, {-B / 2 + U + T / 2, 0.0}},                      // left web
                         {&extension, {-B / 2 + U + T / 2, H / 2 + F / 2}},      // left web, above
                         {&extension, {B / 2 - U - T / 2, H / 2 + F / 2}},       // right web, above
                         {&extension, {-B / 2 + U + T / 2, -H / 2 - F / 2}},     // left web, below
                         {&extension, {B / 2 - U - T / 2, -H / 2 - F / 2}},      // right web, below
                     });
}

// Two channels back to back, their webs dist apart: the left one shifted, the
// right one shifted with its x axis reversed so its flanges reach toward +x.
py::object Double_U_Section(const IfcFile& f, double web, double height, double top_width, double top_thick,
                            double bot_width, double bot_thick, double dist) {
    const py::object channel = U_Section_Ex(f, web, height, top_width, top_thick, bot_width, bot_thick);
    return composite(f, profileName("DU_", {web, height, top_width, top_thick, bot_width, bot_thick, dist}),
                     {
                         {&channel, {-dist / 2 - web / 2, 0.0}},              // left channel
                         {&channel, {dist / 2 + web / 2, 0.0, true, false}},  // right channel
                     });
}

}  // namespace kormand::sect
