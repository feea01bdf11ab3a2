// Pictures, decoded once into bitmaps while the game loads, by the file
// name the game uses ("start.png" may hold the pixels of "start@2x.png").
// A tinted copy colours the picture's own pixels only (multiply, then cut
// back to the picture's shape) and is kept per picture and tint.
engineWeb.pictures = {
  loaded: new Map(),
  tints: new Map(),
  maxTints: 64,

  get: function (name) {
    return this.loaded.get(name) || null;
  },

  decode: function (blob) {
    if (typeof createImageBitmap === 'function') return createImageBitmap(blob);
    // Browsers without createImageBitmap still decode into an <img>.
    return new Promise(function (resolve, reject) {
      var url = URL.createObjectURL(blob);
      var image = new Image();
      image.onload = function () {
        URL.revokeObjectURL(url);
        resolve(image);
      };
      image.onerror = function () {
        URL.revokeObjectURL(url);
        reject(new Error('cannot decode'));
      };
      image.src = url;
    });
  },

  add: function (name, image) {
    this.loaded.set(name, { image: image, width: image.width, height: image.height });
  },

  makeCanvas: function (width, height) {
    if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(width, height);
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return canvas;
  },

  tinted: function (name, picture, rgb) {
    var key = name + '|' + rgb.join(',');
    var copy = this.tints.get(key);
    if (copy) return copy;
    if (this.tints.size >= this.maxTints) this.tints.clear();
    copy = this.makeCanvas(picture.width, picture.height);
    var context = copy.getContext('2d');
    context.drawImage(picture.image, 0, 0);
    context.globalCompositeOperation = 'multiply';
    context.fillStyle = engineWeb.colour(rgb);
    context.fillRect(0, 0, picture.width, picture.height);
    context.globalCompositeOperation = 'destination-in';
    context.drawImage(picture.image, 0, 0);
    this.tints.set(key, copy);
    return copy;
  },
};
