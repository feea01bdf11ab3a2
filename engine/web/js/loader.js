// Loading before the game starts: the site's file list (files.json, made at
// build time with every file and its size) names the pictures, fonts and
// sounds under assets/. Each picture is loaded once, as its "@2x" variant
// on sharp screens where there is one. Progress goes to the page in bytes.
// A file that cannot be fetched fails the load (the page offers to try
// again) rather than start a game with holes in it; a file that arrives but
// cannot be decoded is drawn as a placeholder, falls back to another font,
// or stays silent.
engineWeb.loader = {
  fileList: 'files.json',
  assetRoot: 'assets/',

  highResolutionName: function (name) {
    var dot = name.lastIndexOf('.');
    return dot < 0 ? name + '@2x' : name.slice(0, dot) + '@2x' + name.slice(dot);
  },

  // The files to load: { path, name, kind, size }.
  plan: function (listing, highResolution) {
    var root = this.assetRoot;
    var sizes = new Map();
    listing.files.forEach(function (file) {
      sizes.set(file.path, file.size);
    });
    var jobs = [];
    var self = this;
    listing.files.forEach(function (file) {
      if (file.path.indexOf(root) !== 0) return;
      var parts = file.path.slice(root.length).split('/');
      if (parts.length !== 2) return;
      var folder = parts[0], name = parts[1];
      var path = file.path;
      if (folder === 'images' && /\.(png|jpe?g|webp)$/i.test(name)) {
        if (name.indexOf('@2x.') >= 0) return;
        var sharp = root + 'images/' + self.highResolutionName(name);
        if (highResolution && sizes.has(sharp)) path = sharp;
        jobs.push({ path: path, name: name, kind: 'picture', size: sizes.get(path) });
      } else if (folder === 'fonts' && /\.(ttf|otf|woff2?)$/i.test(name)) {
        jobs.push({ path: path, name: name, kind: 'font', size: file.size });
      } else if (folder === 'sounds' && /\.(mp3|ogg|wav|m4a)$/i.test(name)) {
        jobs.push({ path: path, name: name, kind: 'sound', size: file.size });
      }
    });
    return jobs;
  },

  fetchOk: function (path) {
    return fetch(path).then(function (response) {
      if (!response.ok) throw new Error(path + ': HTTP ' + response.status);
      return response;
    });
  },

  use: function (job, response) {
    if (job.kind === 'picture') {
      return response.blob().then(function (blob) {
        return engineWeb.pictures.decode(blob).then(
          function (image) {
            engineWeb.pictures.add(job.name, image);
          },
          function () {
            console.warn('picture ' + job.path + ' cannot be decoded');
          });
      });
    }
    return response.arrayBuffer().then(function (bytes) {
      if (job.kind === 'sound') {
        engineWeb.audio.decode(job.name, bytes);
        return null;
      }
      return engineWeb.fonts.add(job.name, bytes).catch(function (error) {
        console.warn('font ' + job.path + ' cannot be used: ' + error);
      });
    });
  },

  start: function (highResolution) {
    var self = this;
    var failed = false;
    var fail = function (error) {
      if (failed) return;
      failed = true;
      console.error('loading failed: ' + error);
      engineWeb.notify('onLoadFailed', String(error));
    };
    this.fetchOk(this.fileList)
      .then(function (response) {
        return response.json();
      })
      .then(function (listing) {
        var jobs = self.plan(listing, highResolution);
        var total = 0, done = 0;
        jobs.forEach(function (job) {
          total += job.size || 0;
        });
        engineWeb.notify('onLoadProgress', 0, total);
        return Promise.all(jobs.map(function (job) {
          return self.fetchOk(job.path)
            .then(function (response) {
              return self.use(job, response);
            })
            .then(function () {
              done += job.size || 0;
              engineWeb.notify('onLoadProgress', done, total);
            });
        }));
      })
      .then(function () {
        if (!failed) Module['_engine_web_loaded']();
      }, fail);
  },

  firstFrameDrawn: function () {
    engineWeb.notify('onGameReady');
  },
};
