# Copies data/ into the runtime folder, one stamp per file, so a file is copied
# only when its source changed. Nothing is ever deleted and saves/ is never
# touched (the game writes to the user's data folder, not here). A level file
# changed in the runtime folder after its last copy is left alone, with a
# message.
#   -DSRC=<data folder> -DDST=<runtime folder> -DSTAMPS=<stamp folder>

foreach(sub dat interface textures xdata level shader wav)
  file(MAKE_DIRECTORY ${DST}/${sub})
endforeach()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(rel IN LISTS files)
  if(rel MATCHES "^saves/")
    continue()
  endif()
  set(src ${SRC}/${rel})
  set(dst ${DST}/${rel})
  set(stamp ${STAMPS}/${rel}.stamp)
  if(EXISTS ${stamp} AND NOT ${src} IS_NEWER_THAN ${stamp} AND EXISTS ${dst})
    continue()
  endif()
  if(rel MATCHES "^level/" AND EXISTS ${stamp} AND EXISTS ${dst} AND ${dst} IS_NEWER_THAN ${stamp})
    file(TIMESTAMP ${dst} dst_time)
    file(TIMESTAMP ${stamp} stamp_time)
    if(NOT dst_time STREQUAL stamp_time)
      message(STATUS "Keeping ${dst}: changed after the build copied it (remove it to take data/${rel})")
      continue()
    endif()
  endif()
  get_filename_component(dir ${dst} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${src} ${dst})
  get_filename_component(stamp_dir ${stamp} DIRECTORY)
  file(MAKE_DIRECTORY ${stamp_dir})
  file(TOUCH ${stamp})
endforeach()
