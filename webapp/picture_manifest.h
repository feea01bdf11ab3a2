// The picture manifest (assets/images/pictures.json) as it was at build
// time, built into the program; "" when the site has none.
#pragma once

namespace trivia::web {

const char* pictureManifestText();

}  // namespace trivia::web
