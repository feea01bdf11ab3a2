// The canvas the game draws on. Its backing store follows the element's
// size on the page times the device pixel ratio, so one canvas pixel is one
// screen pixel. The engine passes everything in canvas pixels.
engineWeb.canvas = {
  element: null,
  context: null,
  sized: false,
  font: '',
  marginColour: 'rgb(24,24,28)',
  contentColour: '#000',

  get: function () {
    if (!this.element) {
      this.element = Module['canvas'] || document.querySelector('canvas');
      this.context = this.element.getContext('2d', { alpha: false });
    }
    return this.element;
  },

  // Matches the backing store to the element; true when it changed.
  sync: function () {
    var canvas = this.get();
    var ratio = window.devicePixelRatio || 1;
    var box = canvas.getBoundingClientRect();
    var width = Math.max(1, Math.round(box.width * ratio));
    var height = Math.max(1, Math.round(box.height * ratio));
    if (this.sized && canvas.width === width && canvas.height === height) return false;
    canvas.width = width;
    canvas.height = height;
    this.sized = true;
    this.font = '';
    return true;
  },

  pixelWidth: function () {
    return this.get().width;
  },
  pixelHeight: function () {
    return this.get().height;
  },

  beginFrame: function (left, top, width, height) {
    var canvas = this.get();
    var c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.globalCompositeOperation = 'source-over';
    c.fillStyle = this.marginColour;
    c.fillRect(0, 0, canvas.width, canvas.height);
    c.fillStyle = this.contentColour;
    c.fillRect(left, top, width, height);
    c.save();
    c.beginPath();
    c.rect(left, top, width, height);
    c.clip();
    c.imageSmoothingEnabled = true;
    c.imageSmoothingQuality = 'high';
    c.textAlign = 'center';
    c.textBaseline = 'alphabetic';
  },

  endFrame: function () {
    this.context.restore();
    this.font = '';
  },

  // Draws with the context scaled (and mirrored, for negative scales) about a point.
  scaledAbout: function (centreX, centreY, xScale, yScale, draw) {
    var c = this.context;
    if (xScale === 1 && yScale === 1) {
      draw(centreX, centreY);
      return;
    }
    c.save();
    c.translate(centreX, centreY);
    c.scale(xScale, yScale);
    draw(0, 0);
    c.restore();
  },

  drawPicture: function (name, left, top, width, height, alpha, flipX, flipY, tint) {
    var c = this.context;
    c.globalAlpha = alpha;
    var picture = engineWeb.pictures.get(name);
    if (!picture) {
      this.drawPlaceholder(left, top, width, height);
      return;
    }
    var source = tint ? engineWeb.pictures.tinted(name, picture, tint) : picture.image;
    this.scaledAbout(left + width / 2, top + height / 2, flipX ? -1 : 1, flipY ? -1 : 1, function (x, y) {
      c.drawImage(source, x - width / 2, y - height / 2, width, height);
    });
  },

  // Magenta and black squares inside a magenta border: plainly not artwork.
  drawPlaceholder: function (left, top, width, height) {
    var c = this.context;
    var cell = Math.max(8, Math.floor(Math.min(width, height) / 8));
    for (var y = 0, row = 0; y < height; y += cell, ++row) {
      for (var x = 0, column = 0; x < width; x += cell, ++column) {
        c.fillStyle = (row + column) % 2 ? '#000' : '#f0f';
        c.fillRect(left + x, top + y, Math.min(cell, width - x), Math.min(cell, height - y));
      }
    }
    c.strokeStyle = '#f0f';
    c.lineWidth = 1;
    c.strokeRect(left + 0.5, top + 0.5, width - 1, height - 1);
  },

  drawRect: function (left, top, width, height, radius, rgb, alpha) {
    var c = this.context;
    c.globalAlpha = alpha;
    c.fillStyle = engineWeb.colour(rgb);
    if (radius < 0.5) {
      c.fillRect(left, top, width, height);
      return;
    }
    var right = left + width, bottom = top + height;
    c.beginPath();
    c.moveTo(left + radius, top);
    c.arcTo(right, top, right, bottom, radius);
    c.arcTo(right, bottom, left, bottom, radius);
    c.arcTo(left, bottom, left, top, radius);
    c.arcTo(left, top, right, top, radius);
    c.closePath();
    c.fill();
  },

  // One line of text centred on a point; its glyph box (ascent to descent)
  // sits centred on the line's row, as the desktop places its lines.
  drawLine: function (file, pixelSize, line, centreX, centreY, xScale, yScale, rgb, alpha) {
    var c = this.context;
    var font = engineWeb.fonts.get(file);
    var css = engineWeb.fonts.css(font, pixelSize);
    if (css !== this.font) {
      c.font = css;
      this.font = css;
    }
    c.globalAlpha = alpha;
    c.fillStyle = engineWeb.colour(rgb);
    var baseline = ((font.ascent - font.descent) / 2) * pixelSize;
    this.scaledAbout(centreX, centreY, xScale, yScale, function (x, y) {
      c.fillText(line, x, y + baseline);
    });
  },
};
