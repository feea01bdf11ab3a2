"""This quiz's question screen, where its pictures are drawn for its own records rather
than for the tallest question any quiz may have.

Every question of this quiz stands in three lines of 95 at most (question 50's four lines
are set smaller and take no more), so on the 10:16 and 9:16 shapes the motif's band starts
just under a three-line question's foot instead of under four lines or the clue: there
the motif stands whole at full strength between the question and the first answer, with
no faint part behind the text and no empty curtain above it. Only its top may lie under
the clue's card when the clue is shown; each picture keeps its rigging there and its
subject below. Every other shape is the shared layout's."""
import question_layout

TALLEST = 3 * 95            # the tallest question block of this quiz's records
CLEAR = 10                  # the band starts this far below it (its fade adds ten more)
OWN_SHAPES = {(800, 1280), (800, 1423)}


class QuestionLayout(question_layout.QuestionLayout):
    def __init__(self, W, H):
        super().__init__(W, H)
        # drawn for this quiz's records: the band's top, and where the clue's card lies
        self.measured = (W, H) in OWN_SHAPES
        if not self.measured:
            return
        self.ghost = False
        self.band_top = self.clear_top = H / 6 + TALLEST / 2 + CLEAR
        self.band_h = self.band_bottom - self.band_top
        self.band_mid = (self.band_top + self.band_bottom) / 2
        # the clue's card: 67 units tall, its centre a quarter down plus the clue's offset
        # (100 for most records), at most 480 wide
        self.card = (W / 2 - 240, H / 4 + 100 - 33.5, W / 2 + 240, H / 4 + 100 + 33.5)
