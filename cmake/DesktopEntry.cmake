# Writes the menu entry from its template with BOARDGAMES_EXEC set to `program` as a desktop
# file's Exec key needs it: bare when it holds only plain characters, else in double quotes with
# '"', '`', '$' and '\' escaped, the escape doubled for the file's own string escaping, and '%'
# (a field code otherwise) written twice.
function(boardgames_write_desktop_entry template output program)
  if(program MATCHES "^[A-Za-z0-9_./+-]+$")
    set(BOARDGAMES_EXEC "${program}")
  else()
    set(quoted "${program}")
    string(REPLACE "\\" "\\\\\\\\" quoted "${quoted}")
    string(REPLACE "\"" "\\\\\"" quoted "${quoted}")
    string(REPLACE "`" "\\\\`" quoted "${quoted}")
    string(REPLACE "$" "\\\\$" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(BOARDGAMES_EXEC "\"${quoted}\"")
  endif()
  configure_file("${template}" "${output}" @ONLY)
endfunction()
