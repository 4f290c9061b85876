# Writes OUTPUT, a C++ source that registers the text of the file INPUT as the resource NAME.
file(READ "${INPUT}" content)
string(FIND "${content}" ")resource\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} contains the raw-string delimiter )resource\"")
endif()
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}.
#include \"platform/rtl/Resources.h\"

namespace {

const bool kRegistered = (RegisterResource(u\"${NAME}\", R\"resource(${content})resource\"), true);

} // namespace
")
