// The names of members and of their elements, spelled in this one place so
// that no name drifts. A member is named after its kind and its row's ID (N),
// the id written as the host writes it (every digit of an integer kept, a real
// such as 3.0 as "3.0", none as "None"):
//
//   kind              in messages and printed lines   its elements in the file
//   beam              Beam_N                          Beam_N; a haunched box's hollow Hole_N
//   secondary beam    SubBeam_N (but its line          SubBeam_N
//                     "截面类型K未定义" says Beam_N)
//   column            Column_N                        Columm_N (spelled so); of two materials the
//                                                     assembly Column_N of the parts Column_N_1
//                                                     (outer) and Columm_N_2 (inner)
//   brace             Brace_N                         Brace_N
//   wall              Wall_N                          Wall_N; each of its openings Wall_Hole
//   slab              Slab_N                          Slab_N (a warped slab's triangles Slab_N_1,
//                                                     Slab_N_2); each of its openings Slab_Hole
//   cantilever slab   CantiSlab_N                     CantiSlab_N
//   slab opening      SlabHole_N                      Slab_Hole
//   floor             floor N (its number No), or floor (ID N) where No is not an integer;
//                     its storey's description, when it has no name, Floor_N
//   standard floor    standard floor N
//
// Two-material beams, secondary beams and braces are the assembly of their
// name with the parts <name>_1 and <name>_2. A copy of an element for a
// further floor of a standard floor is <name>_cloned.
//
// The printed lines in Chinese name a slab 楼板N and a slab opening 楼板洞口N,
// and a grid line "ID N网格线未定义或有错误".
//
// A Member is a kind and an id, plain values: an error names it only when it
// is raised, on any thread, without the interpreter lock.
#pragma once

#include <cstdint>
#include <string>

#include "core/pytext.hpp"

namespace kormand {

enum class MemberKind : std::uint8_t {
    None,  // no member: a host's call of a function that reads no member row
    Beam,
    SubBeam,
    Column,
    Brace,
    Wall,
    Slab,
    CantiSlab,
    SlabHole,
    Floor,      // a floor named by its number
    FloorByID,  // a floor whose number is not an integer, named by its ID
    StdFlr,
    FoldedSlab,  // the slab of the host's own fold call, which gives no id: "folded slab"
};

struct Member {
    MemberKind kind = MemberKind::None;
    Num id;

    // The member as messages and printed lines name it ("Beam_1", "floor 2");
    // empty for none.
    std::string name() const;
    // Its element in the file: a column's is "Columm_N", any other member's its name.
    std::string element() const;
};

// The two parts of a two-material member named `name`: "<name>_1" (outer)
// and "<name>_2" (inner).
std::string outerPart(const std::string& name);
std::string innerPart(const std::string& name);
// The two parts of a two-material column: "Column_N_1" (outer) and "Columm_N_2" (inner).
std::string columnOuterPart(const Num& id);
std::string columnInnerPart(const Num& id);

// A copy of element `name` on a further floor of its standard floor: "<name>_cloned".
std::string clonedName(const std::string& name);

// The description of the storey of floor number `no` that has no name: "Floor_N".
std::string floorDescription(const Num& no);

// Triangle `k` (1 or 2) of a slab built as two triangles: "Slab_N_k".
std::string slabTriangleName(const Num& slabId, int k);

// A slab in the printed lines: "楼板N"; any other member (the slab of the
// host's own fold call, which gives no id: MemberKind::FoldedSlab) "楼板".
std::string slabLineName(const Member& slab);
// A slab opening in the printed lines: "楼板洞口N".
std::string slabOpeningLineName(const Num& id);
// The line of a grid line that is missing or does not chain into an outline,
// `id` its id (or its points, where the outline came without ids).
std::string gridLineLine(const std::string& id);

// A secondary beam whose section kind has no profile is printed under the
// beams' name: "Beam_N, 截面类型K未定义".
std::string subBeamKindLineName(const Num& id);

// The hollow of a haunched box beam: the opening element "Hole_N".
std::string boxHollowName(const Num& beamId);

// The opening elements: every opening of a wall, and of a slab, has one name.
inline constexpr const char* kWallOpeningElement = "Wall_Hole";
inline constexpr const char* kSlabOpeningElement = "Slab_Hole";

}  // namespace kormand
