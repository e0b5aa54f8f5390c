# The freely licensed faces that stand in for the layouts' fonts, taken from Debian's font
# packages at build time and built into the program, so that it renders the same whatever
# fonts a machine has. Only the styles the windows use are taken.
set(elemra_font_files
    /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf
    /usr/share/fonts/truetype/lato/Lato-BoldItalic.ttf
    /usr/share/fonts/truetype/lato/Lato-Black.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-BoldItalic.ttf
    /usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf
    /usr/share/fonts/truetype/crosextra/Carlito-BoldItalic.ttf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    /usr/share/texmf/fonts/opentype/public/tex-gyre/texgyrepagella-bolditalic.otf
    /usr/share/texmf/fonts/opentype/public/tex-gyre/texgyrebonum-bolditalic.otf
)
# The face of the search box, where the user types anything: it is built in whole.
set(elemra_whole_fonts LiberationSans-Bold.ttf)

# Every other face is cut down to the characters that the fixed texts show, listed by a
# small program that reads the layout tables (tools/build_time), so the list has one source. Each font
# registered costs fontconfig a pass over all its glyphs; a few dozen are quick to read.
set(elemra_font_characters_file ${CMAKE_CURRENT_BINARY_DIR}/fonts/characters.txt)
add_custom_command(OUTPUT ${elemra_font_characters_file}
    COMMAND elemra_font_characters > ${elemra_font_characters_file}
    DEPENDS elemra_font_characters
    COMMENT "Listing the characters of the fixed texts")

# Every built-in family is renamed with this prefix ("Liberation Sans" is registered as
# "Elemra Liberation Sans"), so that no installed font of the same name stands in for it.
set(elemra_font_family_prefix "Elemra ")
target_compile_definitions(elemra_assets
    INTERFACE ELEMRA_FONT_FAMILY_PREFIX="${elemra_font_family_prefix}")
set(elemra_own_font_names ${elemra_root}/tools/build_time/own_font_names.py)

find_program(elemra_pyftsubset pyftsubset REQUIRED)
# Debian's fontTools belongs to the system's Python.
find_program(elemra_font_python python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(elemra_built_in_fonts)
foreach(font IN LISTS elemra_font_files)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Font file ${font} is missing: run tools/install-dependencies.sh")
    endif()
    get_filename_component(font_name ${font} NAME)
    set(built_in ${CMAKE_CURRENT_BINARY_DIR}/fonts/${font_name})
    if(font_name IN_LIST elemra_whole_fonts)
        set(cut_down ${font})
        set(cut_down_command)
        set(characters)
    else()
        # Everything but the glyphs is kept as it was (hinting, kerning, metrics, the names
        # but the family's), so the characters kept are drawn exactly as from the whole file.
        set(cut_down ${CMAKE_CURRENT_BINARY_DIR}/fonts/cut/${font_name})
        set(characters ${elemra_font_characters_file})
        set(cut_down_command
            COMMAND ${elemra_pyftsubset} ${font} --text-file=${elemra_font_characters_file}
                --output-file=${cut_down} --name-IDs=* --name-languages=* --name-legacy
                --layout-features=* --legacy-kern --glyph-names --notdef-outline
                --no-prune-unicode-ranges --hinting --drop-tables= --passthrough-tables)
    endif()
    add_custom_command(OUTPUT ${built_in}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts/cut
        ${cut_down_command}
        COMMAND ${elemra_font_python} ${elemra_own_font_names} "${elemra_font_family_prefix}"
            ${cut_down} ${built_in}
        DEPENDS ${font} ${characters} ${elemra_own_font_names}
        COMMENT "Building in ${font_name}")
    set_source_files_properties(${built_in} PROPERTIES QT_RESOURCE_ALIAS ${font_name})
    list(APPEND elemra_built_in_fonts ${built_in})
endforeach()
qt_add_resources(elemra_assets elemra_fonts PREFIX /fonts FILES ${elemra_built_in_fonts})
