# tervalo_add_resources(<target> <script.rc>)
#
# Compiles the resource script at build time and embeds the .res bytes into
# <target>, which then defines loadEmbeddedResources()
# (platform/resources/resource_module.h). Call it in the directory that
# defines <target>, once per program. The script is preprocessed by clang with
# RC_INVOKED defined; it includes headers from its own folder or, like the C++
# sources, by their path from the project's root. It is compiled
# again when it, a header it includes, or a file it names (icons, bitmaps)
# changes. Scripts are read as UTF-8.

find_program(TERVALO_LLVM_RC NAMES llvm-rc llvm-rc-14 REQUIRED)
find_program(TERVALO_RC_PREPROCESSOR NAMES clang clang-14 REQUIRED)

function(tervalo_add_resources target script)
  get_filename_component(script "${script}" ABSOLUTE)
  get_filename_component(scriptDir "${script}" DIRECTORY)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
  add_custom_command(
    OUTPUT "${base}.res" "${base}.cpp"
    COMMAND "${TERVALO_RC_PREPROCESSOR}" -E -xc -DRC_INVOKED "-I${scriptDir}" "-I${PROJECT_SOURCE_DIR}"
            -MD -MF "${base}.includes.d" -MT "${base}.res" -o "${base}.rcpp" "${script}"
    # "--": llvm-rc reads a leading "/" as an option, so /check/... would be /C.
    COMMAND "${TERVALO_LLVM_RC}" /no-preprocess /C 65001 /I "${scriptDir}" /FO "${base}.res" -- "${base}.rcpp"
    COMMAND "${CMAKE_COMMAND}" "-DRES=${base}.res" "-DPREPROCESSED=${base}.rcpp" "-DSCRIPT_DIR=${scriptDir}"
            "-DINCLUDES_DEPFILE=${base}.includes.d" "-DDEPFILE=${base}.d" "-DSOURCE=${base}.cpp"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_resources.cmake"
    MAIN_DEPENDENCY "${script}"
    DEPENDS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_resources.cmake"
    DEPFILE "${base}.d"
    WORKING_DIRECTORY "${scriptDir}"
    COMMENT "Compiling resources ${script}"
    VERBATIM)
  target_sources(${target} PRIVATE "${base}.cpp")
  target_link_libraries(${target} PRIVATE platform_resources)
endfunction()
