# One static library a layer. Its headers are reached as "layer/..." through a
# private include root in the build tree that holds only that layer's link.
function(ember_link_root layer)
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${layer})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  endif()
endfunction()

function(ember_layer layer)
  ember_link_root(${layer})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(ember_${layer} STATIC ${sources})
  target_include_directories(ember_${layer} PUBLIC ${CMAKE_BINARY_DIR}/include/${layer})
endfunction()
