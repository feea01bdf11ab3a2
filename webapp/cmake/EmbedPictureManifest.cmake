# Writes OUTPUT, a C++ source defining trivia::web::pictureManifestText():
# the text of the picture manifest MANIFEST, or "" when there is none.
# Run as: cmake -DMANIFEST=... -DOUTPUT=... -P EmbedPictureManifest.cmake
set(_text "")
if(EXISTS ${MANIFEST})
  file(READ ${MANIFEST} _text)
endif()
# A raw string whose end marker cannot occur in JSON.
string(FIND "${_text}" ")manifest\"" _clash)
if(NOT _clash EQUAL -1)
  message(FATAL_ERROR "${MANIFEST} holds the text )manifest\"")
endif()
file(WRITE ${OUTPUT}.part
  "// Made at build time from the picture manifest.\n"
  "#include \"webapp/picture_manifest.h\"\n\n"
  "namespace trivia::web {\n"
  "const char* pictureManifestText() { return R\"manifest(${_text})manifest\"; }\n"
  "}  // namespace trivia::web\n")
file(COPY_FILE ${OUTPUT}.part ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.part)
