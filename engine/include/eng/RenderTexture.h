#pragma once
#include <string>

#include "eng/Ref.h"
#include "eng/RenderDevice.h"

namespace eng {

class Node;

// Captures what a node (usually the running scene) looks like, on the director's device, into pixels
// that can be saved as a picture. The area is width × height window points from the origin.
class RenderTexture : public Ref {
public:
    enum class Format { PNG, JPEG };

    static RenderTexture* create(int width, int height);

    // Clears to transparent black and draws the node as it sits on stage. False (logged) without a
    // device or a node.
    bool render(Node* node);
    bool renderScene();  // the running scene
    const PixelImage& getImage() const { return image_; }

    // Into the writable directory under `name`; false (logged) when nothing was rendered or the file
    // cannot be written.
    bool saveToFile(const std::string& name, Format format) const;

private:
    RenderTexture(int width, int height) : width_(width), height_(height) {}

    int width_, height_;
    PixelImage image_;
};

}  // namespace eng
