option(TALVERO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TALVERO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # The checks' records would be millions of relocations, redone at the start of every test.
    add_link_options(-fsanitize=address,undefined -no-pie)
endif()

option(TALVERO_FUZZ "Instrument for libFuzzer, which needs Clang, and build the fuzz targets" OFF)
if(TALVERO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
