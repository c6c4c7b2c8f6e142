-- The sample company, its users and its master data.

INSERT INTO COMPANIES VALUES ('DEMO', '朔岚示范电器有限公司');

INSERT INTO SYSPARAMS VALUES
    ('QZR002', '示范电器'),  -- short name, shown in window titles
    ('SYS001', '1'),         -- date style: year, month, day
    ('SYS002', '/'),         -- date separator
    ('SYS003', 'CNY'),       -- local currency
    ('SYS053', '1'),         -- item, customer, supplier and account codes are taken as typed;
    ('SYS054', '1'),         --   2 finds them by their beginning, 3 by any part of code or name
    ('SYS055', '1'),
    ('SYS056', '1'),
    ('SYS060', 'N'),         -- approvals are in use
    ('SYS068', '3'),         -- decimals of quantities
    ('SYS150', 'Y'),         -- queries may name joined columns
    ('SYS151', '500'),       -- a query's row limit
    ('SYS174', 'N');         -- approval settings are in EFSMC, not ADMMQ

INSERT INTO USERS (USER_ID, NAME, USER_GROUP, SUPERVISOR, PER_RECORD, OWN_RIGHTS, GROUP_RIGHTS, OTHER_RIGHTS)
VALUES
    ('ADMIN',  '系统管理员', 'MGR', 'Y', 'N', 'YYYYYYYYYYYY', 'YYYYYYY', 'YYYYYYY'),
    ('CLERK',  '李晓梅',     'ACC', 'N', 'Y', 'YYYYYYYYYNNN', 'YNNNNYN', 'YNNNNYN'),
    ('VIEWER', '王建国',     'AUD', 'N', 'N', 'YNNNNNRRNNNN', 'YNNNNNN', 'YNNNNNN');

INSERT INTO PHRASES VALUES
    ('01', '按月汇总生成凭证'),
    ('02', '质量问题退货，成本冲回库存'),
    ('03', '赠品退回冲减销售费用'),
    ('04', '已经财务经理核准');

INSERT INTO CMSMF VALUES
    ('CNY', '人民币', 4, 2, 4, 2),
    ('JPY', '日元',   2, 0, 2, 0),
    ('USD', '美元',   4, 2, 4, 2);

-- Sales-return types 2401 to 2460: five kinds in each of twelve markets.
WITH markets(n, name) AS (VALUES
        (0, '华东'), (1, '华南'), (2, '华北'), (3, '华中'), (4, '西南'),  (5, '西北'),
        (6, '东北'), (7, '上海'), (8, '北京'), (9, '深圳'), (10, '电商'), (11, '出口')),
     kinds(n, name) AS (VALUES (1, '销退单'), (2, '换货单'), (3, '折让单'), (4, '质退单'), (5, '寄售退'))
INSERT INTO CMSMQ (MQ001, MQ002, MQ003)
SELECT 2400 + markets.n * 5 + kinds.n, markets.name || kinds.name, '24' FROM markets, kinds;

INSERT INTO CMSMQ VALUES
    ('2301', '销货单',     '23', ''),
    ('2901', '多角销退单', '29', ''),
    ('9101', '记账凭证',   '91', '1'),
    ('9102', '转账凭证',   '91', '1');

INSERT INTO ACTMA VALUES
    ('1',      '',     '资产类',       'N'),
    ('1122',   '1',    '应收账款',     'Y'),
    ('14',     '1',    '存货',         'N'),
    ('1403',   '14',   '原材料',       'Y'),
    ('1405',   '14',   '库存商品',     'Y'),
    ('1406',   '14',   '发出商品',     'Y'),
    ('1411',   '14',   '周转材料',     'N'),
    ('141101', '1411', '包装物',       'Y'),
    ('141102', '1411', '备品备件',     'Y'),
    ('2',      '',     '负债类',       'N'),
    ('2202',   '2',    '应付账款',     'Y'),
    ('2221',   '2',    '应交税费',     'Y'),
    ('6',      '',     '损益类',       'N'),
    ('6001',   '6',    '主营业务收入', 'Y'),
    ('6401',   '6',    '主营业务成本', 'Y'),
    ('6402',   '6',    '其他业务成本', 'Y'),
    ('6601',   '6',    '销售费用',     'Y'),
    ('6602',   '6',    '管理费用',     'Y');

INSERT INTO CMSME VALUES ('D01', '财务部'), ('D02', '销售部'), ('D03', '仓储部'), ('D04', '售后服务部');
INSERT INTO COPMA VALUES ('C001', '杭州宏达商贸'), ('C002', '广州新城电器'), ('C101', '成都锦华百货');
INSERT INTO PURMA VALUES ('S001', '宁波精工电机'), ('S002', '东莞恒丰塑胶');

INSERT INTO DOCUMENTS VALUES ('DOC001', 'A', 'returns-policy.txt'), ('DOC002', 'A', 'kettle-inspection.txt');
INSERT INTO INVMB VALUES ('K-1700', '电热水壶', 'DOC002', 'A'), ('F-4000', '落地风扇', '', '');
INSERT INTO CMSMV VALUES ('QP-07', '销售退货管理办法', 'DOC001', 'A');
