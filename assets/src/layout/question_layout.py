"""Where the parts of a question screen fall on a W x H picture, so that the four question
pictures (tavro1..tavro4, laid over env1 at 40 %) put their motif where no text or button
is: in the band between the question block and the first answer (on short screens, where
that band is thin, rising faintly behind the question's last lines and the clue).

The question screen puts the question's block (up to four lines of 75-unit lettering, 95
a line) centred at H/6, the clue (40 units, its centre up to 100 below H/4) under it, and
four 700 x 100 answer plates centred 620, 500, 380 and 260 above the bottom; the hint key
(120 x 100) stands 140 above the bottom on env1's boards, which start 115 above it."""

QUESTION_WIDTH = 660        # every line of a question lies within this column
PLATE = (700, 100)
ANSWERS_FROM_BOTTOM = (620, 500, 380, 260)
FOUR_LINES = 4 * 95         # the tallest question block
CLUE_FOOT = 100 + 26        # the clue's lowest foot below the quarter line
BOARDS = 115                # env1's boards: their front edge is this far above the bottom
TWO_LINES = 2 * 95          # the block of a two-line question, the most common
SHORT_BAND = 200            # a clear band shorter than this is too thin for a motif to read in
GHOST = 0.38                # there the motif rises behind the text at this strength
LONGEST = 3 * 95            # the tallest question either quiz asks: three lines
TIGHT_BAND = 250            # a band shorter than this (the squarest shapes) is drawn at full strength
                            # but behind a long question's last line


class QuestionLayout:
    def __init__(self, W, H):
        self.W, self.H, self.cx = W, H, W / 2
        self.question_foot = max(H / 6 + FOUR_LINES / 2, H / 4 + CLUE_FOOT)
        self.answers_top = H - ANSWERS_FROM_BOTTOM[0] - PLATE[1] / 2
        self.answers_bottom = H - ANSWERS_FROM_BOTTOM[-1] + PLATE[1] / 2
        # the motif's band, a few units clear of the text above and the plates below
        self.clear_top = self.question_foot + 8
        self.band_bottom = self.answers_top - 8
        # On short screens that band is a thin strip: there the band starts below a
        # two-line question instead, and the motif is drawn faintly (GHOST) down to
        # clear_top, behind a longer question's last lines and the clue.
        self.ghost = self.band_bottom - self.clear_top < SHORT_BAND
        self.band_top = H / 6 + TWO_LINES / 2 + 8 if self.ghost else self.clear_top
        self.band_h = self.band_bottom - self.band_top
        self.band_mid = (self.band_top + self.band_bottom) / 2
        # The foot of a three-line question's lettering, its shadow included. On the squarest
        # shapes (tight) a picture may keep only the column down to it faint: below it the
        # motif is at full strength, the clue standing on its own dark card.
        self.lines_foot = H / 6 + LONGEST / 2 + 6
        self.tight = self.ghost and self.band_h < TIGHT_BAND
        self.floor = H - BOARDS
        self.hint = (W / 2 - 60, H - 190, W / 2 + 60, H - 90)

    def column(self):
        """The question column, from the top down to the band (x0, y0, x1, y1)."""
        return (self.cx - QUESTION_WIDTH / 2, 0, self.cx + QUESTION_WIDTH / 2, self.band_top)

    def faint(self):
        """Where the motif lies faintly behind the question column's text, or None."""
        if not self.ghost:
            return None
        foot = self.lines_foot if self.tight else self.clear_top - 8
        return (self.cx - QUESTION_WIDTH / 2, self.band_top, self.cx + QUESTION_WIDTH / 2, foot)

    def plates(self):
        """The four answer plates as one rectangle (x0, y0, x1, y1)."""
        return (self.cx - PLATE[0] / 2, self.answers_top, self.cx + PLATE[0] / 2, self.answers_bottom)

    def quiet(self):
        """Every rectangle where the pictures must stay plain ground."""
        return [self.column(), self.plates()]
