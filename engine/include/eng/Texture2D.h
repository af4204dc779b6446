#pragma once
#include <string>

#include "eng/Geometry.h"
#include "eng/PictureLoader.h"
#include "eng/Ref.h"
#include "eng/RenderDevice.h"

namespace eng {

// A picture, uploaded to whichever device draws it, lazily on first draw, and again if the device
// changes. A picture read from a file drops its pixels once uploaded (the device holds them) and
// reads the file again for another device; any other keeps them. A picture may also wait
// undecoded, its size known from its header, until something is going to show it (prepare()),
// which has it decoded on the picture loader while the frame loop goes on.
class Texture2D : public Ref {
public:
    // `name` is the picture name it was loaded by (shown by sprites, used by tests).
    static Texture2D* create(PixelImage image, const std::string& name = {});
    // `path`: the file the pixels were decoded from.
    static Texture2D* createFromFile(PixelImage image, const std::string& name, const std::string& path);
    // `encoded`: the file's bytes, decoded by prepare() or the first draw.
    static Texture2D* createUndecoded(std::string encoded, int width, int height, const std::string& name,
                                      const std::string& path);
    // A picture of the pack that is not here yet (FileUtils::remoteFile): the picture loader fetches
    // and decodes it once prepare() asks for it.
    static Texture2D* createRemote(int width, int height, const std::string& name, const std::string& path);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(width_, height_); }
    // Empty once a picture read from a file is uploaded, and while it waits undecoded; waits for a
    // decode under way.
    const PixelImage& getImage();
    const std::string& getName() const { return name_; }

    // A sprite about to show it calls this: when the game decodes ahead, its undecoded pixels go
    // to the picture loader now, so that no frame has to decode them; from now on a frame that
    // would draw it before it is uploaded waits.
    void prepare();
    // The same for a picture a scene is about to show: decoded now, waited for by no frame until a
    // sprite takes it.
    void prepareAhead();
    // A sprite has taken it.
    bool isWanted() const { return wanted_; }
    // Its pixels are decoded or were never pending; false while the picture loader has them.
    bool isDecoded() const;
    // It has pixels in memory that `device` has not had yet (uploading it now costs no decode).
    bool awaitsUploadTo(const RenderDevice& device) const;
    // The id of this texture on `device`, uploading it first when needed.
    TextureId idOn(RenderDevice& device);
    // Uploads the next `rows` rows of the decoded picture to `device` (a picture decoded ahead goes
    // up over a few light frames); true once all of it is up.
    bool uploadRows(RenderDevice& device, int rows);

private:
    Texture2D(PixelImage image, std::string name, std::string path);
    void releaseUpload();
    void loadPixels();
    void collectDecoded();
    void uploaded();

    PixelImage image_;
    int width_, height_;
    std::string name_;
    std::string path_;
    std::string encoded_;
    PictureLoader::Ticket decoding_;
    TextureId id_ = 0;
    bool unreadable_ = false;
    bool wanted_ = false;
    int rowsUp_ = -1;  // rows uploaded so far while it goes up a band at a time, else -1
    bool remote_ = false;
    uint64_t deviceSerial_ = 0;
};

}  // namespace eng
