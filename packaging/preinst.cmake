# Writes the preinst (cmake -P, at build time) with the names of the pages in ${images}, which exist
# only once the page generator has drawn them.
file(GLOB names RELATIVE "${images}" "${images}/*")
if(NOT names)
  message(FATAL_ERROR "no pages in ${images}")
endif()
list(SORT names)
# The script lists the names in a here-document and hands their paths to dpkg-query, which reads
# *, ? and [ as wildcards: such names would need quoting that no page needs.
foreach(name IN LISTS names)
  if(NOT name MATCHES "^[A-Za-z0-9][A-Za-z0-9 _.-]*\\.bmp$")
    message(FATAL_ERROR "bundled page \"${name}\": a name of letters, digits, spaces, _ . - ending .bmp is needed")
  endif()
endforeach()
list(JOIN names "\n" PINTOOLA_BUNDLED_PAGES)
configure_file("${template}" "${output}" @ONLY)
