# The splash's pictures also built in already decoded at the size the splash shows them at
# 100 %, so its first frame waits for no decoder; on denser screens the "@2x" files are
# decoded as before. The decoder (tools/build_time) runs at build time on the same files as
# at run time.
# One file per picture of the splash's layout; a picture not listed here is decoded at run
# time instead, which shows the same.
set(elemra_predecoded splash_background.jpg splash_logo.jpg)
set(elemra_predecoded_files)
foreach(picture IN LISTS elemra_predecoded)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/predecoded/${picture}.pixels)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${picture}.pixels)
    list(APPEND elemra_predecoded_files ${file})
    list(APPEND elemra_predecoded_sources ${CMAKE_CURRENT_SOURCE_DIR}/${picture})
endforeach()
add_custom_command(OUTPUT ${elemra_predecoded_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/predecoded
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        $<TARGET_FILE:elemra_predecode> ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_BINARY_DIR}/predecoded
    DEPENDS elemra_predecode ${elemra_predecoded_sources}
    COMMENT "Decoding the splash's pictures at their shown size")
# Left uncompressed, so the pixels are used where the program's image holds them.
qt_add_resources(elemra_assets elemra_predecoded PREFIX /predecoded
    OPTIONS --no-compress FILES ${elemra_predecoded_files})
