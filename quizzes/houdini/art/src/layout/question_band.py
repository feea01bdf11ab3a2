"""This quiz's question screen, where its pictures are drawn for its own records rather
than for the tallest question any quiz may have.

Every question of this quiz stands in three lines of 95 at most (question 50's four lines
are set smaller and take no more), so on the 10:16 and 9:16 shapes the motif's band starts
just under a three-line question's foot instead of under four lines or the clue: there
the motif stands whole at full strength between the question and the first answer, with
no faint part behind the text and no empty curtain above it. When the clue is shown its
card lies over the motif's upper part: the swag, the trunk's bar and chains, the crane's
arm and the figure's feet, the cell's stocks (on 800 x 1280, the shortest band, a little
more). Every other shape is the shared layout's."""
import question_layout

CLEAR = 10                  # the band starts this far below a three-line question's block
                            # (its fade adds ten more)
OWN_SHAPES = {(800, 1280), (800, 1423)}


class QuestionLayout(question_layout.QuestionLayout):
    def __init__(self, W, H):
        super().__init__(W, H)
        # on these shapes the band is drawn for this quiz's records
        self.measured = (W, H) in OWN_SHAPES
        if not self.measured:
            return
        self.ghost = self.tight = False
        self.band_top = self.clear_top = H / 6 + question_layout.LONGEST / 2 + CLEAR
        self.band_h = self.band_bottom - self.band_top
        self.band_mid = (self.band_top + self.band_bottom) / 2
