// Service points: a required point called empty reports its name and
// answers empty; optional points and points of another program stay quiet;
// the wiring check lists what a program left empty.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using platform::Optional;
using platform::RequiredIn;
using platform::ServicePoint;

class ServicePointTest : public testing::Test {
protected:
  // The handler appends to missing, so a test can compare the reported names in the order the
  // calls were made.
  void SetUp() override {
    platform::setMissingServiceHandler([this](const char* name) { missing.emplace_back(name); });
  }
  void TearDown() override {
    // The program and the handler are shared by the whole process. Left as they were, the program
    // would decide which points count as required in the next test, and the handler would still
    // point at this destroyed fixture.
    platform::setServiceProgram({});
    platform::setMissingServiceHandler(
        [](const char* name) { ADD_FAILURE() << "service point " << name << " called while empty"; });
  }
  std::vector<std::string> missing;
};

TEST_F(ServicePointTest, FilledPointCallsItsFunction) {
  ServicePoint<int(int, const QString&)> point{"Testi::Laske"};
  point = [](int a, const QString& s) { return a + int(s.size()); };
  ASSERT_TRUE(point);
  // The two arguments arrive unchanged: 2 plus the three characters of "abc" is 5.
  EXPECT_EQ(point(2, QStringLiteral("abc")), 5);
  EXPECT_TRUE(missing.empty());
}

TEST_F(ServicePointTest, EmptyRequiredPointReportsItsNameAndAnswersEmpty) {
  ServicePoint<QString(int)> text{"Testi::Teksti"};
  ServicePoint<void()> action{"Testi::Toiminto"};
  // A reference has no empty value of its own, so the empty answer has to refer to some int that
  // holds 0.
  ServicePoint<int&()> counter{"Testi::Laskuri"};
  EXPECT_EQ(text(1), QString());
  action();
  EXPECT_EQ(counter(), 0);
  EXPECT_EQ(missing, (std::vector<std::string>{"Testi::Teksti", "Testi::Toiminto", "Testi::Laskuri"}));
}

TEST_F(ServicePointTest, OptionalAndOtherProgramsPointsStayQuietWhenEmpty) {
  ServicePoint<int()> sound{"Testi::Ääni", Optional{"no sound device"}};
  ServicePoint<void()> diploma{"Testi::Diplomi", RequiredIn{"lindro"}};
  platform::setServiceProgram("pelvio3");
  EXPECT_EQ(sound(), 0);
  // The same call is made under two programs: quiet under pelvio3, reported under lindro, the one
  // program this point is required in.
  diploma();
  EXPECT_TRUE(missing.empty());
  platform::setServiceProgram("lindro");
  diploma();
  EXPECT_EQ(missing, std::vector<std::string>{"Testi::Diplomi"});
  EXPECT_STREQ(sound.whyOptional(), "no sound device");
}

TEST_F(ServicePointTest, WiringCheckListsTheEmptyRequiredPointsOfAProgram) {
  ServicePoint<void()> a{"Testi::A"}, b{"Testi::B", Optional{"why"}}, c{"Testi::C", RequiredIn{"lindro"}};
  // The check covers points registered anywhere in the process, so names from outside this test
  // are dropped. Searching backwards from position 0 can match only at the start, which makes it a
  // prefix test.
  auto ours = [](std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& n) { return n.rfind("Testi::", 0) != 0; });
    return names;
  };
  // B is optional and appears in neither list; C joins A only when lindro is asked about.
  EXPECT_EQ(ours(platform::emptyRequiredPoints("pelvio3")), std::vector<std::string>{"Testi::A"});
  EXPECT_EQ(ours(platform::emptyRequiredPoints("lindro")), (std::vector<std::string>{"Testi::A", "Testi::C"}));
  a = [] {};
  c = [] {};
  EXPECT_TRUE(ours(platform::emptyRequiredPoints("lindro")).empty());
  // Assigning nullptr empties a filled point again, and it returns to the list.
  a = nullptr;
  EXPECT_EQ(ours(platform::emptyRequiredPoints("lindro")), std::vector<std::string>{"Testi::A"});
}

TEST_F(ServicePointTest, CallTakesBracedListsAndNarrowerNumbersAsAFunctionDoes) {
  ServicePoint<int(std::int16_t, const QString&)> point{"Testi::Kapea"};
  point = [](std::int16_t n, const QString& s) { return n + int(s.size()); };
  // A braced list has no type to deduce, so this compiles only if the call takes its parameter
  // types from the signature. The empty braces make an empty string: 3 + 0 is 3, and below 1 + 2
  // is 3.
  EXPECT_EQ(point(3, {}), 3);
  EXPECT_EQ(point(1, {QStringLiteral("ab")}), 3);
}

TEST_F(ServicePointTest, AvailabilityCheckReportsAnEmptyRequiredPointOnly) {
  ServicePoint<void()> required{"Testi::Tarvittava"};
  ServicePoint<void()> optional{"Testi::Valinnainen", Optional{"why"}};
  EXPECT_FALSE(required.available());
  EXPECT_FALSE(optional.available());
  EXPECT_EQ(missing, std::vector<std::string>{"Testi::Tarvittava"});
  required = [] {};
  EXPECT_TRUE(required.available());
  // Asking a filled point adds no second report.
  EXPECT_EQ(missing.size(), 1u);
}

TEST_F(ServicePointTest, PointOfTwoProgramsIsOptionalInTheOthers) {
  ServicePoint<void()> gauge{"Testi::Mittari", RequiredIn{"pelvio3", "lindro"}};
  auto ours = [](std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& n) { return n != "Testi::Mittari"; });
    return names.size();
  };
  EXPECT_EQ(ours(platform::emptyRequiredPoints("pelvio3")), 1u);
  EXPECT_EQ(ours(platform::emptyRequiredPoints("lindro")), 1u);
  EXPECT_EQ(ours(platform::emptyRequiredPoints("sorvanta3")), 0u);
  platform::setServiceProgram("tarmelo4");
  gauge();
  EXPECT_TRUE(missing.empty());
  // With no program set, a point tied to named programs counts as required, so this call is
  // reported where the one under tarmelo4 was not.
  platform::setServiceProgram({});
  gauge();
  EXPECT_EQ(missing, std::vector<std::string>{"Testi::Mittari"});
}

TEST_F(ServicePointTest, PointsGoBackToTheirStartState) {
  ServicePoint<int()> point{"Testi::Alku", Optional{"why"}};
  point = [] { return 1; };
  platform::ServicePointBase::keepAllAsStart();
  point = [] { return 2; };
  // The start state was kept while the point answered 1, so the later function answering 2 is
  // discarded.
  platform::ServicePointBase::resetAllToStart();
  EXPECT_EQ(point(), 1);
  point = nullptr;
  // Keeps the start state once more with the point empty, so that the function from this test is
  // not left in it.
  platform::ServicePointBase::keepAllAsStart();
}

TEST_F(ServicePointTest, PointLeavesTheRegistryWithItsScope) {
  // Other points may be registered in the process, so the test compares with this count and not
  // with a fixed number.
  const auto before = platform::ServicePointBase::all().size();
  {
    ServicePoint<void()> scoped{"Testi::Hetkellinen"};
    EXPECT_EQ(platform::ServicePointBase::all().size(), before + 1);
  }
  EXPECT_EQ(platform::ServicePointBase::all().size(), before);
}

}  // namespace
