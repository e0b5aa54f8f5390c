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
foreach(font IN LISTS elemra_font_files)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Font file ${font} is missing: run tools/install-dependencies.sh")
    endif()
    get_filename_component(font_name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${font_name})
endforeach()
qt_add_resources(elemra_assets elemra_fonts PREFIX /fonts FILES ${elemra_font_files})
