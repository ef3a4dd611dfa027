# Run at install time: writes the menu entry with the launcher's full installed path in its Exec
# line. CMAKE_INSTALL_PREFIX is the prefix of this install (DESTDIR not included: the entry names
# the path the program will have once the tree is in place).
if(IS_ABSOLUTE "${ZOBRILO_BINDIR}")
    set(program "${ZOBRILO_BINDIR}/zobrilo-start")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${ZOBRILO_BINDIR}/zobrilo-start")
endif()

# The Desktop Entry rules for Exec: a field code sign is doubled; a path with a blank or another
# reserved character goes in double quotes, in which ", `, $ and \ are escaped with a backslash;
# and the value being a string, every backslash is then written twice.
string(REPLACE "%" "%%" program "${program}")
if(program MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\" program "${program}")
    string(REPLACE "\"" "\\\"" program "${program}")
    string(REPLACE "`" "\\`" program "${program}")
    string(REPLACE "$" "\\$" program "${program}")
    set(program "\"${program}\"")
    string(REPLACE "\\" "\\\\" program "${program}")
endif()

set(ZOBRILO_EXEC "${program}")
configure_file("${ZOBRILO_WPIS_SZABLON}" "${ZOBRILO_WPIS}" @ONLY)
