// The browser tests serve the site with the game's own server
// (webapp/site_server.mjs, copied beside this file): compressed files,
// cache headers and all, as players get it.
export { serveSite as serveFolder } from './site_server.mjs';
