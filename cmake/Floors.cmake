# Gives `target` every source below `folder`, and the shared precompiled header.
function(quelvane_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Gui)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Makes the folder `name` a library. Its headers are reachable only through a link in an include folder of its own,
# so a file that includes a library it does not link fails to compile.
function(quelvane_library name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set(headers ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${folder} ${headers}/${name} SYMBOLIC)

    add_library(${name} STATIC)
    quelvane_sources(${name} ${folder})
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC Qt6::Gui ${ARGN})
endfunction()

# Makes the program `name` from `folder`: its main.cpp and whatever lies beside it.
function(quelvane_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    quelvane_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
