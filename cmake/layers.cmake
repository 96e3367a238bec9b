# One precompiled header of the standard library serves every layer.
set(TALVERO_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
file(CONFIGURE OUTPUT standard_headers.cpp CONTENT "")
add_library(standard_headers OBJECT ${CMAKE_BINARY_DIR}/standard_headers.cpp)
target_link_libraries(standard_headers PUBLIC fmt::fmt)
target_precompile_headers(standard_headers PRIVATE ${TALVERO_STANDARD_HEADERS})

# talvero_layer(NAME FOLDER [PUBLIC ...] [PRIVATE ...]): a library of every source below FOLDER but main.cpp.
function(talvero_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
