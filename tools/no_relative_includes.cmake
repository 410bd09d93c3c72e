# Run by the build (cmake -DROOT=<source folder> -DFOLDERS=<folder,folder,...> -P this file):
# fails when a source includes a path with "..". Each library compiles against
# an include tree that holds only the folders below it; a relative include
# would reach past that tree into any folder, against the layers.
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
set(found)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.h)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.")
    foreach(line ${lines})
      file(RELATIVE_PATH name ${ROOT} ${source})
      string(STRIP "${line}" line)
      list(APPEND found "${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "Includes with \"..\" in their path are not allowed (name the folder from the "
                      "source root, e.g. \"core/sql.hpp\"):\n  ${found}")
endif()
