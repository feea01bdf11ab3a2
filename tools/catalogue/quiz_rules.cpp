#include "tools/catalogue/quiz_rules.h"

#include "tools/catalogue/quiz_words.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace catalogue {

namespace {

constexpr int kClueWordMin = 4;  // shorter words ("the", "his") say nothing

const std::string* rightAnswerOf(const Record& r)
{
    return r.rightAnswer >= 1 && r.rightAnswer <= 4 ? &r.answers[r.rightAnswer - 1] : nullptr;
}

// A clue helps without saying the answer: no word of four letters or more
// in common with the right answer.
std::vector<Finding> clueKeepsClearOfItsAnswer(const QuizContext& c)
{
    std::vector<Finding> found;
    for (const Record& r : c.records) {
        const std::string* right = rightAnswerOf(r);
        if (!right) continue;
        const std::set<std::string> answerForms = matchFormsOf(*right);
        for (const std::string& word : wordsOf(r.hint)) {
            if (letterCount(word) < kClueWordMin || !answerForms.count(matchForm(word))) continue;
            found.push_back({r.number, "clue shares the word \"" + word + "\" with its right answer \"" + *right + "\""});
            break;
        }
    }
    return found;
}

// No question or clue hands a player the answer of another record: the right
// answer's words (but for articles and the like) must not all be there.
std::vector<Finding> answerNotGivenAwayElsewhere(const QuizContext& c)
{
    std::vector<std::set<std::string>> shown;
    for (const Record& r : c.records) shown.push_back(matchFormsOf(r.question + " " + r.hint));

    std::vector<Finding> found;
    for (std::size_t i = 0; i < c.records.size(); ++i) {
        const std::string* right = rightAnswerOf(c.records[i]);
        if (!right) continue;
        std::set<std::string> needed;
        for (const std::string& w : wordsOf(*right))
            if (!isFunctionWord(w)) needed.insert(matchForm(w));
        if (needed.empty()) continue;
        for (std::size_t j = 0; j < c.records.size(); ++j) {
            if (j == i) continue;
            const bool all = std::all_of(needed.begin(), needed.end(),
                                         [&](const std::string& w) { return shown[j].count(w) > 0; });
            if (!all) continue;
            found.push_back({c.records[i].number, "right answer \"" + *right + "\" is given away by record " +
                                                      std::to_string(c.records[j].number) +
                                                      " (all its words are in that record's question or clue)"});
        }
    }
    return found;
}

std::vector<Finding> topicRunsAreShort(const QuizContext& c)
{
    std::vector<Finding> found;
    int run = 0;
    const std::string* previous = nullptr;
    for (const Record& r : c.records) {
        run = (previous && !r.topic.empty() && *previous == r.topic) ? run + 1 : 1;
        previous = &r.topic;
        if (run == kTopicRunMax + 1)
            found.push_back({r.number, "topic \"" + r.topic + "\" runs to " + std::to_string(run) +
                                           " records in a row (at most " + std::to_string(kTopicRunMax) + ")"});
    }
    return found;
}

std::vector<Finding> topicsAreBalanced(const QuizContext& c)
{
    std::vector<Finding> found;
    std::map<std::string, int> counts;
    for (const Record& r : c.records) {
        if (r.topic.empty()) continue;
        if (++counts[r.topic] == kTopicRecordsMax + 1)
            found.push_back({r.number, "topic \"" + r.topic + "\" reaches " + std::to_string(kTopicRecordsMax + 1) +
                                           " records (at most " + std::to_string(kTopicRecordsMax) + " per topic)"});
    }
    return found;
}

// Measured as the question screen draws it: wrapped at 800 units in the
// question's font and size, each line at most 750 units wide.
std::vector<Finding> questionLinesClearTheEdges(const QuizContext& c)
{
    std::vector<Finding> found;
    for (const Record& r : c.records) {
        if (r.question.empty() || r.questionFontSize <= 0) continue;
        const auto layout = engine::layoutText(c.questionFont, kQuestionFont, r.questionFontSize, r.question,
                                               kQuestionWrap);
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const double width = c.questionFont.lineWidth(kQuestionFont, r.questionFontSize, layout.lines[i]);
            if (width <= kQuestionLineMax) continue;
            found.push_back({r.number, "question line " + std::to_string(i + 1) + " is " +
                                           std::to_string(static_cast<int>(std::ceil(width))) + " units wide at size " +
                                           std::to_string(r.questionFontSize) + " (at most " + std::to_string(static_cast<int>(kQuestionLineMax)) + "): \"" +
                                           layout.lines[i] + "\""});
        }
    }
    return found;
}

}  // namespace

const std::vector<QuizRule>& quizRules()
{
    static const std::vector<QuizRule> kRules{
        {"clue keeps clear of its answer", clueKeepsClearOfItsAnswer},
        {"answer not given away elsewhere", answerNotGivenAwayElsewhere},
        {"topic runs", topicRunsAreShort},
        {"topic balance", topicsAreBalanced},
        {"question line width", questionLinesClearTheEdges},
    };
    return kRules;
}

}  // namespace catalogue
