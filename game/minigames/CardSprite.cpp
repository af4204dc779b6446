#include "minigames/CardSprite.h"

#include "eng/DelayTime.h"
#include "eng/Hide.h"
#include "eng/OrbitCamera.h"
#include "eng/Sequence.h"
#include "eng/Show.h"
#include "ui/SceneKit.h"

CardSprite* CardSprite::create(eng::Sprite* front, eng::Sprite* back, float duration) {
    return SceneKit::create(new CardSprite(), &CardSprite::initWithFaces, front, back, duration);
}

bool CardSprite::initWithFaces(eng::Sprite* front, eng::Sprite* back, float duration) {
    if (!eng::Sprite::init() || !front || !back) return false;
    setContentSize(back->getContentSize());
    // The card fades as one, faces and what is printed on them.
    for (eng::Node* node :
         {static_cast<eng::Node*>(this), static_cast<eng::Node*>(front), static_cast<eng::Node*>(back)})
        node->setCascadeOpacityEnabled(true);
    const eng::Vec2 middle{back->getContentSize().width / 2, back->getContentSize().height / 2};
    front->setPosition(middle);
    front->setVisible(false);
    addChild(front, 0, kFrontTag);
    back->setPosition(middle);
    addChild(back, 0, kBackTag);
    const float half = duration / 2;
    backTurn = eng::Sequence::create(eng::OrbitCamera::create(half, 1, 0, 0, 90, 0, 0), eng::Hide::create(),
                                     eng::DelayTime::create(half));
    frontTurn = eng::Sequence::create(eng::DelayTime::create(half), eng::Show::create(),
                                      eng::OrbitCamera::create(half, 1, 0, 270, 90, 0, 0));
    return true;
}

void CardSprite::openCard() {
    // Clones are run, so the stored sequences remain unused templates.
    getChildByTag(kBackTag)->runAction(backTurn->clone());
    getChildByTag(kFrontTag)->runAction(frontTurn->clone());
}
