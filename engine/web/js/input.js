// Touches on the canvas, handed to the engine in canvas pixels. One touch
// is followed at a time, as on the phone: other fingers are ignored until
// it ends. Pointer events cover touch, pen and mouse; browsers without
// them get touch and mouse events instead. Every touch also lets the page
// make sound from then on, and the links the game asks for during a touch
// open as it ends (pointerup, touchend or mouseup), while the browser still
// allows a new tab and before the page uses that for going full screen.
engineWeb.input = {
  began: 0,
  moved: 1,
  ended: 2,
  cancelled: 3,
  active: null,
  started: false,
  holding: false, // a touch has begun and its end is not through yet

  // The touch is over: links asked for during it open now.
  release: function () {
    if (!this.holding) return;
    this.holding = false;
    engineWeb.system.openPending();
  },

  send: function (phase, clientX, clientY) {
    if (phase === this.began) {
      this.release(); // a touch whose end never came through
      this.holding = true;
    }
    var canvas = engineWeb.canvas.get();
    var box = canvas.getBoundingClientRect();
    var x = (clientX - box.left) * (canvas.width / (box.width || 1));
    var y = (clientY - box.top) * (canvas.height / (box.height || 1));
    Module['_engine_web_touch'](phase, x, y);
  },

  start: function () {
    if (this.started) return;
    this.started = true;
    var canvas = engineWeb.canvas.get();
    var self = this;
    // The page scrolls and zooms on none of these.
    var hold = function (event) {
      if (event.cancelable) event.preventDefault();
    };
    canvas.addEventListener('touchstart', hold, { passive: false });
    canvas.addEventListener('touchmove', hold, { passive: false });
    canvas.addEventListener('touchend', hold, { passive: false });
    canvas.addEventListener('contextmenu', hold);

    if (window.PointerEvent) {
      canvas.addEventListener('pointerdown', function (event) {
        engineWeb.audio.unlock();
        if (self.active !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
        self.active = event.pointerId;
        try {
          canvas.setPointerCapture(event.pointerId);
        } catch (error) {
          // Capture is a nicety: moves outside the canvas still end the touch.
        }
        hold(event);
        self.send(self.began, event.clientX, event.clientY);
      });
      canvas.addEventListener('pointermove', function (event) {
        if (event.pointerId !== self.active) return;
        self.send(self.moved, event.clientX, event.clientY);
      });
      var finish = function (phase) {
        return function (event) {
          if (phase === self.ended) engineWeb.audio.unlock();
          if (event.pointerId !== self.active) return;
          self.active = null;
          self.send(phase, event.clientX, event.clientY);
          self.release();
        };
      };
      canvas.addEventListener('pointerup', finish(this.ended));
      canvas.addEventListener('pointercancel', finish(this.cancelled));
      canvas.addEventListener('lostpointercapture', finish(this.cancelled));
      return;
    }

    var touchOf = function (event) {
      for (var i = 0; i < event.changedTouches.length; ++i)
        if (event.changedTouches[i].identifier === self.active) return event.changedTouches[i];
      return null;
    };
    canvas.addEventListener('touchstart', function (event) {
      engineWeb.audio.unlock();
      if (self.active !== null) return;
      var touch = event.changedTouches[0];
      self.active = touch.identifier;
      self.send(self.began, touch.clientX, touch.clientY);
    });
    canvas.addEventListener('touchmove', function (event) {
      var touch = touchOf(event);
      if (touch) self.send(self.moved, touch.clientX, touch.clientY);
    });
    var touchFinish = function (phase) {
      return function (event) {
        engineWeb.audio.unlock();
        var touch = touchOf(event);
        if (!touch) return;
        self.active = null;
        self.send(phase, touch.clientX, touch.clientY);
        self.release();
      };
    };
    canvas.addEventListener('touchend', touchFinish(this.ended));
    canvas.addEventListener('touchcancel', touchFinish(this.cancelled));

    var mouse = 'mouse';
    canvas.addEventListener('mousedown', function (event) {
      engineWeb.audio.unlock();
      if (self.active !== null || event.button !== 0) return;
      self.active = mouse;
      self.send(self.began, event.clientX, event.clientY);
    });
    window.addEventListener('mousemove', function (event) {
      if (self.active === mouse) self.send(self.moved, event.clientX, event.clientY);
    });
    window.addEventListener('mouseup', function (event) {
      if (self.active !== mouse) return;
      self.active = null;
      self.send(self.ended, event.clientX, event.clientY);
      self.release();
    });
  },
};
