# The simulated Windows reads the module's string table from the same resource script that
# windres compiles for Windows. Included, this file defines klm_generate_string_table; run with
# `cmake -DRC_FILE=... -DOUTPUT_CPP=... -P`, it writes the table as C++.
#
# What it reads of the script: `#pragma code_page(65001)`, the #define names of #include'd
# headers, LANGUAGE statements (numbers or LANG_/SUBLANG_ names), and STRINGTABLE blocks whose
# entries are an identifier (a #define'd name or a number), an optional comma and one string
# with the escapes \n \t \r \a \\ \" and "" for a quote. Everything else is passed over.

function(klm_generate_string_table RC_FILE OUTPUT_CPP)
    get_filename_component(rc_folder "${RC_FILE}" DIRECTORY)
    set(dependencies "${RC_FILE}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    file(STRINGS "${RC_FILE}" include_lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS include_lines)
        if(line MATCHES "\"([^\"]+)\"")
            list(APPEND dependencies "${rc_folder}/${CMAKE_MATCH_1}")
        endif()
    endforeach()
    add_custom_command(
        OUTPUT "${OUTPUT_CPP}"
        COMMAND "${CMAKE_COMMAND}" "-DRC_FILE=${RC_FILE}" "-DOUTPUT_CPP=${OUTPUT_CPP}"
                -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
        DEPENDS ${dependencies}
        COMMENT "Generating the simulated string table from ${RC_FILE}"
        VERBATIM)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
    return()
endif()
cmake_minimum_required(VERSION 3.25)

# List-safe stand-ins for the characters that CMake lists treat specially.
string(ASCII 1 klm_semicolon)
string(ASCII 2 klm_open_bracket)
string(ASCII 3 klm_close_bracket)

function(klm_fail message)
    message(FATAL_ERROR "${RC_FILE}: ${message}")
endfunction()

# The script's lines, with ; [ ] replaced by their stand-ins.
function(klm_read_lines file result)
    file(READ "${file}" content)
    string(REPLACE ";" "${klm_semicolon}" content "${content}")
    string(REPLACE "[" "${klm_open_bracket}" content "${content}")
    string(REPLACE "]" "${klm_close_bracket}" content "${content}")
    string(REPLACE "\r" "" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# Records `#define NAME number` of a header as klm_define_NAME in the caller's scope.
macro(klm_read_defines header)
    file(STRINGS "${header}" define_lines REGEX "^[ \t]*#[ \t]*define[ \t]")
    foreach(define_line IN LISTS define_lines)
        if(define_line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]+(0[xX][0-9A-Fa-f]+|[0-9]+)[ \t]*(//.*)?$")
            math(EXPR klm_define_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
        endif()
    endforeach()
endmacro()

# The value of a number or of a known name, or a fatal error.
function(klm_value token result)
    if(token MATCHES "^(0[xX][0-9A-Fa-f]+|[0-9]+)$")
        math(EXPR value "${token}")
    elseif(DEFINED klm_define_${token})
        set(value "${klm_define_${token}}")
    else()
        klm_fail("unknown name ${token}")
    endif()
    set(${result} "${value}" PARENT_SCOPE)
endfunction()

# The rc string literal at the start of `text` as the body of a C++ u"" literal, and what
# follows it.
function(klm_convert_literal text literal_result rest_result)
    string(LENGTH "${text}" length)
    string(SUBSTRING "${text}" 0 1 first)
    if(NOT first STREQUAL "\"")
        klm_fail("string expected: ${text}")
    endif()
    set(literal "")
    set(index 1)
    while(index LESS length)
        string(SUBSTRING "${text}" ${index} 1 character)
        math(EXPR index "${index} + 1")
        set(next "")
        if(index LESS length)
            string(SUBSTRING "${text}" ${index} 1 next)
        endif()
        if(character STREQUAL "\"")
            if(NOT next STREQUAL "\"")
                string(SUBSTRING "${text}" ${index} -1 rest)
                set(${literal_result} "${literal}" PARENT_SCOPE)
                set(${rest_result} "${rest}" PARENT_SCOPE)
                return()
            endif()
            string(APPEND literal "\\\"")
            math(EXPR index "${index} + 1")
        elseif(character STREQUAL "\\")
            if(NOT next MATCHES "^[nrta]$" AND NOT next STREQUAL "\\" AND NOT next STREQUAL "\"")
                klm_fail("unsupported escape \\${next}")
            endif()
            string(APPEND literal "\\${next}")
            math(EXPR index "${index} + 1")
        elseif(character STREQUAL "?")
            string(APPEND literal "\\?")
        else()
            string(APPEND literal "${character}")
        endif()
    endwhile()
    klm_fail("unterminated string: ${text}")
endfunction()

klm_read_lines("${RC_FILE}" lines)
get_filename_component(rc_folder "${RC_FILE}" DIRECTORY)
get_filename_component(rc_name "${RC_FILE}" NAME)
foreach(name_value LANG_NEUTRAL=0x00 LANG_ENGLISH=0x09 LANG_SPANISH=0x0A SUBLANG_NEUTRAL=0x00
                   SUBLANG_DEFAULT=0x01 SUBLANG_ENGLISH_US=0x01 SUBLANG_SPANISH=0x01
                   SUBLANG_SPANISH_MODERN=0x03)
    string(REPLACE "=" ";" name_value "${name_value}")
    list(GET name_value 0 name)
    list(GET name_value 1 value)
    math(EXPR klm_define_${name} "${value}")
endforeach()

set(language 0)
set(state "outside")
set(entries "")
set(entry_count 0)
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^//")
        continue()
    endif()
    if(state STREQUAL "outside")
        if(line MATCHES "^#[ \t]*pragma[ \t]+code_page[ \t]*\\([ \t]*([0-9]+)[ \t]*\\)")
            if(NOT CMAKE_MATCH_1 STREQUAL "65001")
                klm_fail("only UTF-8 scripts (code_page 65001) are read")
            endif()
        elseif(line MATCHES "^#[ \t]*include[ \t]+\"([^\"]+)\"")
            klm_read_defines("${rc_folder}/${CMAKE_MATCH_1}")
        elseif(line MATCHES "^LANGUAGE[ \t]+([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]+)")
            set(sublanguage_token "${CMAKE_MATCH_2}")
            klm_value("${CMAKE_MATCH_1}" primary)
            klm_value("${sublanguage_token}" sublanguage)
            math(EXPR language "(${sublanguage} << 10) | ${primary}" OUTPUT_FORMAT HEXADECIMAL)
        elseif(line MATCHES "^STRINGTABLE")
            set(state "header")
        endif()
    elseif(state STREQUAL "header")
        if(line STREQUAL "BEGIN" OR line STREQUAL "{")
            set(state "body")
        endif()
    elseif(line STREQUAL "END" OR line STREQUAL "}")
        set(state "outside")
    else()
        if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*|0[xX][0-9A-Fa-f]+|[0-9]+)[ \t]*,?[ \t]*(\".*)$")
            klm_fail("string table entry expected: ${line}")
        endif()
        set(literal_text "${CMAKE_MATCH_2}")
        klm_value("${CMAKE_MATCH_1}" id)
        klm_convert_literal("${literal_text}" literal rest)
        string(STRIP "${rest}" rest)
        if(NOT rest STREQUAL "" AND NOT rest MATCHES "^//")
            klm_fail("unexpected text after the string: ${rest}")
        endif()
        if(id LESS 0 OR id GREATER 65535)
            klm_fail("identifier ${id} is not 16 bits")
        endif()
        if(DEFINED seen_${language}_${id})
            klm_fail("identifier ${id} appears twice in language ${language}")
        endif()
        set(seen_${language}_${id} TRUE)
        string(APPEND entries "    StringEntry(${language}, ${id}, u\"${literal}\"),\n")
        math(EXPR entry_count "${entry_count} + 1")
    endif()
endforeach()

if(entry_count EQUAL 0)
    klm_fail("no string table entries")
endif()

string(REPLACE "${klm_semicolon}" ";" entries "${entries}")
string(REPLACE "${klm_open_bracket}" "[" entries "${entries}")
string(REPLACE "${klm_close_bracket}" "]" entries "${entries}")
file(WRITE "${OUTPUT_CPP}" "// Generated from ${rc_name} by cmake/GenerateStringTable.cmake.
#include \"SimStringTable.h\"

namespace SimWin {

const StringResource kModuleStrings[] = {
${entries}};
const unsigned kModuleStringCount = sizeof(kModuleStrings) / sizeof(kModuleStrings[0]);

} // namespace SimWin
")
