# Compiler settings and the libraries that everything is built against.
option(QUELVANE_WERROR "Treat warnings as errors" OFF)
option(QUELVANE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network OpenGL Sql Svg Widgets)
find_package(OpenAL REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

# Designated initialisers leave fields at their defaults on purpose; GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# A race must take the same time on every processor.
add_compile_options(-ffp-contract=off)
add_compile_definitions(QT_NO_KEYWORDS)
if(QUELVANE_WERROR)
    add_compile_options(-Werror)
endif()
if(QUELVANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled header serves every target.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC Qt6::Gui)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <random> <span> <string>
    <unordered_map> <variant> <vector>
    <QCborArray> <QCborMap> <QCborValue> <QDateTime> <QEasingCurve> <QFont> <QImage> <QLoggingCategory> <QPainter>
    <QPainterPath> <QString> <QUrl>)
