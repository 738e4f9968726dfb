# dravlen_embed_png(<target> <name> <png file>): embeds a PNG file into <target> at build time. The
# generated header "<name>.h" (on the target's include path) holds
#     inline constexpr unsigned char <name>[] = {...};
# which a resource table takes as the bytes of a pointer or icon.
set(DRAVLEN_EMBED_PNG_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedPngScript.cmake CACHE INTERNAL "")

function(dravlen_embed_png target name file)
  get_filename_component(input ${file} ABSOLUTE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${target}/${name}.h)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DNAME=${name} -P ${DRAVLEN_EMBED_PNG_SCRIPT}
    DEPENDS ${input} ${DRAVLEN_EMBED_PNG_SCRIPT}
    COMMENT "Embedding ${file} as ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded/${target})
endfunction()
