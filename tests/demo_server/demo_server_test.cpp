/*
 * Sends HTTP requests to the demo server and checks its replies and the files it reads and writes.
 * The tests put files into its folders first, then ask for them by the routes for login, syllabus,
 * parent password and uploads.
 */
#include "demo_server/school_on_loopback.h"
#include "engine/host/host.h"
#include "engine/storage/json.h"

namespace zuvo {
namespace {

class DemoServer : public SchoolOnLoopback {
protected:
    std::string status(const std::string& path) { return json::text(json::read(get(path).body), "status"); }

    std::string syllabusChange() {
        return json::read(get("syllabuschng/demo").body)["data"]["syllabuschange"].asText();
    }

    int upload(const std::string& name, const std::string& bytes) {
        const std::string boundary = "-----123";
        // A delimiter is a line break, two dashes and the boundary, and the last one ends with two
        // more dashes. The bytes go in raw, so they must not contain a whole delimiter.
        const auto form = "\r\n--" + boundary +
                          "\r\nContent-Disposition: form-data; name=\"mobileFile\"; filename=\"" + name +
                          "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--" +
                          boundary + "--\r\n";
        return ask({.method = net::Method::post,
                    .url = url("uploads/movefile.php"),
                    .data = form,
                    .headers = {"Content-Type: multipart/form-data; boundary=" + boundary}})
            .status;
    }

    // The password holds a slash, a space and a plus; encoded, it stays one path segment.
    const std::string account = "demo/" + net::encodeSegment("a/b c+d");
};

TEST_F(DemoServer, ALoginLeadsToTheLogoAndThePhoto) {
    put(assets / "demo_logo.jpg", "logo");
    put(assets / "demo_photo.jpg", "photo");
    const auto reply = json::read(get("login/" + account).body);
    EXPECT_EQ(reply["status"], "1");
    EXPECT_EQ(reply["Android"], projectVersion());
    EXPECT_EQ(reply["data"]["timeLimit"], "60");
    EXPECT_EQ(ask({.url = reply["data"]["SchoolLogo"].asText()}).body, "logo");
    EXPECT_EQ(ask({.url = reply["data"]["profilePic"].asText()}).body, "photo");
}

TEST_F(DemoServer, ChecksEveryPassword) {
    EXPECT_EQ(status("login/demo/wrong"), "0");
    EXPECT_THAT(get("login/demo/wrong").body, testing::Not(testing::HasSubstr("userId")));
    EXPECT_EQ(get("syllabus/demo/wrong").status, 403);
    EXPECT_EQ(status("chkParentPassword/1/1234"), "1");
    // The same password fails for user 2, so it is checked against the user in the path.
    EXPECT_EQ(status("chkParentPassword/2/1234"), "0");
    EXPECT_EQ(status("chkParentPassword/1/"), "0");
}

TEST_F(DemoServer, TheSyllabusHasChangedUntilItIsFetched) {
    // The second round shows that a new file turns the answer back to yes after a fetch had made
    // it no.
    for (const auto* syllabus : {"first", "second"}) {
        put(assets / "demo_syllabus.json", syllabus);
        EXPECT_EQ(syllabusChange(), "yes");
        EXPECT_EQ(get("syllabus/" + account).body, syllabus);
        EXPECT_EQ(syllabusChange(), "no");
    }
}

TEST_F(DemoServer, KeepsAndServesOnlyThePupilsOwnProgress) {
    const std::string name = "PlayedWorksheetDataOfUser1.plist";
    // The content is full of blank lines and double dashes, which look like the start of a
    // delimiter but must be stored unchanged.
    const auto progress = repeated("stars\r\n\r\n--", 200'000);
    EXPECT_EQ(get("uploads/" + name).status, 404);
    EXPECT_EQ(upload(name, progress), 200);
    // Compared inside EXPECT_TRUE so that a failure does not print the whole content.
    EXPECT_TRUE(bytesOf(server.progressFile()) == progress);
    EXPECT_TRUE(get("uploads/" + name).body == progress);

    put(root / "private", "x");
    EXPECT_EQ(upload("../private", "changed"), 403);
    // The encoded slash hides the step to the parent folder from a plain split of the path.
    EXPECT_EQ(get("uploads/..%2Fprivate").status, 404);
    EXPECT_EQ(bytesOf(root / "private"), "x");
}

}  // namespace
}  // namespace zuvo
