# The platform, the rich-text control and the question controls stand below the engine: a control
# builds without QtSql, QtXml and libsodium, and no engine header is one #include away from it.
# kv_check_below_engine fails the configure step when a library defined under one of the given
# folders links the engine, directly or through what it links, or sees an include folder of the
# engine (or one above it, from which engine headers are a relative path away).
#
#   kv_check_below_engine(<engine target> <folder> ...)

# The libraries defined in a folder and its subfolders.
function(kv_libraries_in folder out)
  set(libraries)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "_LIBRARY$")
      list(APPEND libraries ${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    kv_libraries_in(${subfolder} sub_libraries)
    list(APPEND libraries ${sub_libraries})
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# Whether an include folder is the engine's folder, lies in it or holds it.
function(kv_include_reaches_engine entry engine_dir out)
  # $<BUILD_INTERFACE:path> and the like name their path inside.
  string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" path "${entry}")
  set(reaches FALSE)
  if(IS_ABSOLUTE "${path}")
    cmake_path(IS_PREFIX engine_dir "${path}" NORMALIZE inside)
    cmake_path(IS_PREFIX path "${engine_dir}" NORMALIZE above)
    if(inside OR above)
      set(reaches TRUE)
    endif()
  endif()
  set(${out} ${reaches} PARENT_SCOPE)
endfunction()

# A target's property as a list, empty when the target does not set it.
function(kv_target_list target property out)
  get_target_property(value ${target} ${property})
  if(NOT value)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Fails naming the first way from the library to the engine: through its links, or an include
# folder of it or of a library it links.
function(kv_check_library library engine engine_dir)
  set(queue ${library})
  set(seen)
  set(via_${library} ${library})
  kv_target_list(${library} INCLUDE_DIRECTORIES own_includes)
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})

    kv_target_list(${current} INTERFACE_INCLUDE_DIRECTORIES includes)
    if(current STREQUAL library)
      list(APPEND includes ${own_includes})
    endif()
    foreach(entry ${includes})
      kv_include_reaches_engine("${entry}" "${engine_dir}" reaches)
      if(reaches)
        message(FATAL_ERROR "${library} must not see the engine's headers: it gets the include "
                            "folder ${entry} from ${via_${current}}. Link kv_platform for the "
                            "platform core instead.")
      endif()
    endforeach()

    get_target_property(type ${current} TYPE)
    kv_target_list(${current} INTERFACE_LINK_LIBRARIES links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      kv_target_list(${current} LINK_LIBRARIES own_links)
      list(APPEND links ${own_links})
    endif()
    foreach(item ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      string(FIND "${item}" "${engine}" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "${library} must not link the engine: ${via_${current}} links "
                            "${item}. Link kv_platform for the platform core instead.")
      endif()
      if(TARGET "${item}")
        get_target_property(imported ${item} IMPORTED)
        if(NOT imported AND NOT item IN_LIST seen)
          set(via_${item} "${via_${current}} -> ${item}")
          list(APPEND queue ${item})
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()

function(kv_check_below_engine engine)
  get_target_property(engine_dir ${engine} SOURCE_DIR)
  foreach(folder ${ARGN})
    kv_libraries_in(${folder} libraries)
    foreach(library ${libraries})
      kv_check_library(${library} ${engine} ${engine_dir})
    endforeach()
  endforeach()
endfunction()
