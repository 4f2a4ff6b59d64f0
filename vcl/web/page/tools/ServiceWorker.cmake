# Writes the site's service worker from its template (cmake -P): the list of the
# site's files and a cache name made from what they hold.
#   -DSITE=<folder> -DFILES=<file;...> (relative to SITE) -DTEMPLATE=<.js.in> -DOUTPUT=<.js>
foreach(variable IN ITEMS SITE FILES TEMPLATE OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "ServiceWorker.cmake needs -D${variable}=...")
  endif()
endforeach()

# The page itself is asked for as the folder ("./", the manifest's start) and by name.
set(entries "'./'")
set(digests "")
list(SORT FILES)
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${SITE}/${file})
    message(FATAL_ERROR "The site has no ${file} to cache")
  endif()
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest}  ${file}\n")
  string(APPEND entries ", '${file}'")
endforeach()
# A file in the site that the worker does not know would be served online and
# missing offline: whatever lies in the folder is deployed with it.
file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM present service-worker.js ${FILES})
if(present)
  list(JOIN present ", " present)
  message(FATAL_ERROR "The site holds files that its service worker would not cache: ${present}. "
    "List them in vcl/web/page/CMakeLists.txt, or remove them from ${SITE}.")
endif()
string(SHA256 siteHash "${digests}")
string(SUBSTRING ${siteHash} 0 16 HEX2ASCII_SITE_HASH)
set(HEX2ASCII_SITE_FILES "${entries}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
